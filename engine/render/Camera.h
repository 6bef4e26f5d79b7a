#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"

/// The orthographic world camera. It looks along +z from its transform's position; the visible
/// world is 2 × orthographicSize units tall and as wide as the screen's aspect allows. Screen
/// points are pixels from the lower-left corner; their z is the distance in front of the camera.
class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  float orthographicSize = 5;  ///< half the visible height, in world units
  Color backgroundColor{0.08f, 0.09f, 0.13f, 1};

  /// The first active camera in creation order, or none.
  static Camera* Main();

  /// Screen pixels per world unit.
  float PixelsPerUnit() const;
  Affine2D WorldToScreen() const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
};
