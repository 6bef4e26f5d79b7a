#pragma once
#include <string>

#include "engine/core/Component.h"

class FullScreenMovie;

/// Plays the splash film full screen on a white background, cancellable by a touch, then loads
/// mainScene in place of the current scene.
class SplashVideo : public Component {
 public:
  std::string videoUrl;
  std::string mainScene;
  FullScreenMovie* player = nullptr;  ///< set by the scene

  void Start() override;
};
