/*
 * Runs one ring flash by tweening this object's scale from 0.85 to 1.2 and deactivating the object
 * once the tween completes.
 */
#include "game/board/SlotFlash.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "uikit/UIManager.h"

namespace {

constexpr float kFromScale = 0.85f;
constexpr float kToScale = 1.2f;

}  // namespace

void SlotFlash::Play(Color color) {
  // Otherwise an older tween's completion could hide the ring halfway through the new flash.
  running.Kill();
  if (ring) ring->color = color;
  gameObject().SetActive(true);
  const bool still = UIManager::HasInstance() && UIManager::Instance().reducedMotion;
  transform().SetLocalScale(still ? Vector3::One() : Vector3{kFromScale, kFromScale, 1});
  const Vector3 to = still ? Vector3::One() : Vector3{kToScale, kToScale, 1};
  running = Engine::Get().Tweens().Scale(transform(), to, kTime).OnComplete([this] { gameObject().SetActive(false); });
}
