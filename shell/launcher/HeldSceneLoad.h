#pragma once
#include <functional>
#include <memory>
#include <string>

/// A scene being loaded in the background that does not appear until allowed; it then
/// replaces the current scene as soon as its loading has finished.
class HeldSceneLoad {
 public:
  virtual ~HeldSceneLoad() = default;
  virtual bool isDone() const = 0;
  virtual void AllowActivation() = 0;
};

/// Starts the held-back load of the scene with the given name; none when there is no such scene.
using HeldSceneLoader = std::function<std::unique_ptr<HeldSceneLoad>(const std::string& sceneName)>;
