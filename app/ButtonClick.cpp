#include "app/ButtonClick.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"

namespace {

bool PathEndsWith(const std::string& path, const std::string& name) {
  if (!path.ends_with(name)) return false;
  const size_t start = path.size() - name.size();
  return start == 0 || path[start - 1] == '/';
}

Button* FindButton(const Scene& scene, const std::string& name) {
  for (const auto& object : scene.allObjects()) {
    if (object->destroyRequested() || !object->activeInHierarchy()) continue;
    Button* button = object->GetComponent<Button>();
    if (button && button->isActiveAndEnabled() && PathEndsWith(object->Path(), name)) return button;
  }
  return nullptr;
}

Button* FindButton(Engine& engine, const std::string& name) {
  if (Button* button = FindButton(engine.PersistentScene(), name)) return button;
  for (const auto& scene : engine.scenes()) {
    if (Button* button = FindButton(*scene, name)) return button;
  }
  return nullptr;
}

}  // namespace

CommandError ClickButton(DriverTarget& target, const std::string& name) {
  Button* button = FindButton(target.engine, name);
  if (!button) return "no active button whose path ends with \"" + name + "\"";
  const std::string path = button->gameObject().Path();
  if (!button->IsInteractable()) return "the button " + path + " is not interactable";
  if (!target.engine.Subsystem<EventSystem>().Click(button->gameObject())) {
    return "the button " + path + " did not take the click";
  }
  return {};
}
