#pragma once
#include <string>

#include "engine/core/Component.h"

/// Shows the studio's logo for logoDurTime seconds, then loads NextScene in place of the current
/// scene.
class LogoPanel : public Component {
 public:
  float logoDurTime = 2;  ///< seconds
  std::string NextScene;

  void Start() override;
  void LoadNextScene();
};
