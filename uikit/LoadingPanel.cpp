/*
 * Brings the waiting panel in front of its siblings with a given text and, while it is shown,
 * turns its spinner by elapsed time.
 */
#include "uikit/LoadingPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

void LoadingPanel::Show(const std::string& tip) {
  Show();
  SetAsLast();
  if (loadingTip) loadingTip->text = tip;
}

void LoadingPanel::Update() {
  if (!spinner || !IsShow()) return;
  // Clockwise, as a clock's hands turn.
  Vector3 angles = spinner->localEulerAngles();
  // At 270 degrees a second, a frame of 0.02 s turns it by 5.4 degrees.
  angles.z -= spinDegreesPerSecond * Engine::Get().Time().deltaTime;
  if (angles.z < -360) angles.z += 360;
  spinner->SetLocalEulerAngles(angles);
}
