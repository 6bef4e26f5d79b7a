/*
 * Keeps a table of scene builders and swaps the active scene for a newly built one. A held load
 * only remembers the name: LoadSceneHeld checks that it is known, and the scene is built through
 * LoadScene when AllowActivation is called.
 */
#include "shell/bootstrap/SceneDirectory.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

class InstantHeldLoad final : public HeldSceneLoad {
 public:
  explicit InstantHeldLoad(std::string name) : sceneName(std::move(name)) {}
  bool isDone() const override { return true; }
  void AllowActivation() override {
    if (activated) return;
    // The flag is set before the load, so a second call, even one made during the load, does
    // nothing.
    activated = true;
    SceneDirectory::Get().LoadScene(sceneName);
  }

 private:
  std::string sceneName;
  bool activated = false;
};

}  // namespace

SceneDirectory& SceneDirectory::Get() { return Engine::Get().Subsystem<SceneDirectory>(); }

void SceneDirectory::Register(const std::string& name, Builder builder) { builders[name] = std::move(builder); }

bool SceneDirectory::LoadScene(const std::string& name) {
  const auto it = builders.find(name);
  if (it == builders.end()) {
    Log::Warning("no scene named " + name);
    return false;
  }
  Engine& engine = Engine::Get();
  // The old scene is noted before the builder runs, because a builder may make its own scene
  // active, and the old one could then no longer be found for unloading.
  Scene* previous = engine.scenes().empty() ? nullptr : &engine.ActiveScene();
  Scene& next = it->second(engine);
  engine.SetActiveScene(next);
  if (previous && previous != &next) engine.UnloadScene(*previous);
  return true;
}

std::unique_ptr<HeldSceneLoad> SceneDirectory::LoadSceneHeld(const std::string& name) {
  if (!Has(name)) {
    Log::Warning("no scene named " + name);
    return nullptr;
  }
  return std::make_unique<InstantHeldLoad>(name);
}

HeldSceneLoader SceneDirectory::HeldLoader() {
  // The returned function holds a pointer to this directory, so it must not be called after the
  // directory is gone.
  return [this](const std::string& name) { return LoadSceneHeld(name); };
}
