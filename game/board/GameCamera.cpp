/*
 * Sets the world camera's orthographic size from the screen's shape and turns the middles of the
 * four screen edges into world points. The size is set before the points are taken, because the
 * conversion goes through the camera and depends on that size. The border getters read the screen
 * afresh on each call, whereas width, height and rate keep what SetCameraSize last read.
 */
#include "game/board/GameCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/board/ScreenFit.h"

namespace {

constexpr float kDepth = 10;

}  // namespace

void GameCamera::Start() {
  SetCameraSize();
  SetLeftRightPos();
}

Vector2 GameCamera::ScreenSize() {
  const Screen& screen = Engine::Get().Subsystem<Screen>();
  return {static_cast<float>(screen.width()), static_cast<float>(screen.height())};
}

void GameCamera::SetCameraSize() {
  const Vector2 screen = ScreenSize();
  width = screen.x;
  height = screen.y;
  rate = ScreenFit::AspectRate(gameOrientation, width, height);
  cameraSize = ScreenFit::CameraSize(gameOrientation, rate, {sizeMin, sizeMax, rateMin, rateMax});
  // Without a camera the computed size still stays in cameraSize, and ToWorld answers the origin,
  // so the borders read 0.
  if (!curCamera) {
    Log::Warning("the game camera has no world camera to size");
    return;
  }
  curCamera->orthographicSize = cameraSize;
}

Vector3 GameCamera::ToWorld(float x, float y) const {
  return curCamera ? curCamera->ScreenToWorldPoint({x, y, kDepth}) : Vector3::Zero();
}

void GameCamera::SetLeftRightPos() {
  BorderLeftX();
  BorderRightX();
  BorderTopY();
  BorderBottomY();
}

float GameCamera::BorderLeftX() { return GetLeftCenterPos().x; }

// The edge points follow the screen as it is now.
float GameCamera::BorderRightX() {
  const Vector2 s = ScreenSize();
  rightCenterPos = ToWorld(s.x, s.y / 2);
  return rightCenterPos.x;
}

float GameCamera::BorderTopY() {
  const Vector2 s = ScreenSize();
  topCenterPos = ToWorld(s.x / 2, s.y);
  return topCenterPos.y;
}

float GameCamera::BorderBottomY() {
  const Vector2 s = ScreenSize();
  bottomCenterPos = ToWorld(s.x / 2, 0);
  return bottomCenterPos.y;
}

Vector3 GameCamera::GetLeftCenterPos() {
  const Vector2 s = ScreenSize();
  leftCenterPos = ToWorld(0, s.y / 2);
  return leftCenterPos;
}
