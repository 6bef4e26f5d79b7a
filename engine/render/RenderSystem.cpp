#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/FontSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

void RenderSystem::Add(Renderer& renderer) {
  renderer.registrySlot = renderers.size();
  renderer.SetCreationIndex(nextCreation++);
  renderers.push_back(&renderer);
}

void RenderSystem::Remove(Renderer& renderer) {
  const size_t slot = renderer.registrySlot;
  if (slot >= renderers.size() || renderers[slot] != &renderer) return;
  renderers[slot] = renderers.back();
  renderers[slot]->registrySlot = slot;
  renderers.pop_back();
}

void RenderSystem::AddCamera(Camera& camera) { cameras.push_back(&camera); }

void RenderSystem::RemoveCamera(Camera& camera) { std::erase(cameras, &camera); }

Camera* RenderSystem::MainCamera() const {
  for (Camera* camera : cameras) {
    if (camera->isActiveAndEnabled()) return camera;
  }
  return nullptr;
}

void RenderSystem::AppendWorld(DrawList& list) {
  Camera* camera = MainCamera();
  if (!camera) return;
  visible.clear();
  for (Renderer* r : renderers) {
    if (r->isActiveAndEnabled() && !r->gameObject().destroyRequested()) {
      visible.push_back({r->sortingOrder, r->creationIndex(), r});
    }
  }
  std::sort(visible.begin(), visible.end(), [](const SortEntry& a, const SortEntry& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.creation < b.creation;
  });
  Engine& engine = Engine::Get();
  FontSystem& fonts = engine.Subsystem<FontSystem>();
  DrawContext context{list, engine.Subsystem<TextureCache>(), fonts.Metrics(), fonts.revision()};
  const Affine2D worldToScreen = camera->WorldToScreen();
  for (const SortEntry& entry : visible) entry.renderer->Draw(worldToScreen, context);
}
