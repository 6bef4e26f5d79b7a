#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "shell/launcher/HeldSceneLoad.h"

class Engine;
class Scene;

/// The scenes a build has, by name, each built in code when it is loaded. Loading a scene
/// replaces the active one; objects kept across scene loads stay. Reached through
/// SceneDirectory::Get().
class SceneDirectory : public EngineSubsystem {
 public:
  /// Builds the scene (loaded through Engine::LoadScene) and returns it.
  using Builder = std::function<Scene&(Engine&)>;

  static SceneDirectory& Get();

  void Register(const std::string& name, Builder builder);
  bool Has(const std::string& name) const { return builders.count(name) != 0; }

  /// Builds the named scene, makes it active and unloads the scene that was active (at the end
  /// of the frame when called during one). False, with a warning, for an unknown name.
  bool LoadScene(const std::string& name);
  /// A held-back load of the named scene: building a scene here takes no time, so it is done at
  /// once and is built and shown when activation is allowed. None for an unknown name.
  std::unique_ptr<HeldSceneLoad> LoadSceneHeld(const std::string& name);
  /// LoadSceneHeld as the launcher's loader.
  HeldSceneLoader HeldLoader();

 private:
  std::map<std::string, Builder> builders;
};
