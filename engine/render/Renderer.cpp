/*
 * Ties a renderer's place in the draw registry to its lifetime; without an engine, nothing is
 * registered.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

Renderer::Renderer() {
  if (Engine::Exists()) Engine::Get().Subsystem<RenderSystem>().Add(*this);
}

Renderer::~Renderer() {
  if (Engine::Exists() && Engine::Get().HasSubsystem<RenderSystem>()) {
    Engine::Get().Subsystem<RenderSystem>().Remove(*this);
  }
}

void Renderer::OnReuse() {
  if (!Engine::Exists()) return;
  RenderSystem& renderers = Engine::Get().Subsystem<RenderSystem>();
  // Removing first avoids a second entry for the same renderer.
  renderers.Remove(*this);
  renderers.Add(*this);
}
