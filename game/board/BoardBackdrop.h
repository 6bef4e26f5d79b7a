#pragma once
#include "engine/core/Component.h"

class Camera;
class SpriteRenderer;

/// The scenery behind the play field: a night sky filling the camera's view and a dark glass
/// plate under the grid. The plate follows the board's layout once LightBoard has laid it out;
/// the sky follows the camera every frame, so a resized window stays covered.
class BoardBackdrop : public Component {
 public:
  Camera* camera = nullptr;
  SpriteRenderer* sky = nullptr;
  SpriteRenderer* plate = nullptr;
  float plateMargin = 0.14f;  ///< how far the plate reaches past the board's edges, world units

  void LateUpdate() override;

 private:
  void FitSky();
  void FitPlate();

  bool plateFitted = false;
};
