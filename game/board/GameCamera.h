#pragma once
#include "engine/core/Math.h"
#include "framework/Singleton.h"
#include "game/board/GameOrientation.h"

class Camera;

/// Sizes the world camera from the screen's aspect ratio when it starts, so that the board
/// laid out afterwards fills the screen sensibly, and keeps the world points at the middles of
/// the four screen edges.
class GameCamera : public Singleton<GameCamera> {
 public:
  GameOrientation gameOrientation = GameOrientation::Landscape;
  Camera* curCamera = nullptr;  ///< the world camera it sizes (link)
  float sizeMin = 5;
  float sizeMax = 9;
  float rateMin = 1.334f;
  float rateMax = 1.77f;
  float width = 0;   ///< screen pixels, read at start
  float height = 0;
  float rate = 0;
  Vector3 leftCenterPos;
  Vector3 rightCenterPos;
  Vector3 topCenterPos;
  Vector3 bottomCenterPos;

  void Start() override;
  void SetCameraSize();
  void SetLeftRightPos();
  float BorderLeftX();
  float BorderRightX();
  float BorderTopY();
  float BorderBottomY();
  Vector3 GetLeftCenterPos();
  float CameraSize() const { return cameraSize; }

 private:
  /// World point of a screen point at depth 10; the origin without a camera.
  Vector3 ToWorld(float x, float y) const;
  static Vector2 ScreenSize();

  float cameraSize = 0;
};
