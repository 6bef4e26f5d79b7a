/*
 * Carries out a scenario's clicks and typing on live widgets. A click searches the persistent
 * scene and then the other scenes for a button, turns to text fields only when no button matches,
 * and goes through the EventSystem. Typing needs a field that already has the focus, usually from
 * an earlier click.
 */
#include "app/ButtonClick.h"

#include "app/FrameLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace {

// The name must begin at the start of the path or just after a '/'. In "Root/Panel/Buy" the name
// "Buy" starts at 11 and path[10] is '/', so it matches; "uy" starts at 12, after 'B', and does
// not.
bool PathEndsWith(const std::string& path, const std::string& name) {
  if (!path.ends_with(name)) return false;
  const size_t start = path.size() - name.size();
  return start == 0 || path[start - 1] == '/';
}

template <class Widget>
Widget* FindWidget(const Scene& scene, const std::string& name) {
  for (const auto& object : scene.allObjects()) {
    if (object->destroyRequested() || !object->activeInHierarchy()) continue;
    Widget* widget = object->GetComponent<Widget>();
    if (widget && widget->isActiveAndEnabled() && PathEndsWith(object->Path(), name)) return widget;
  }
  return nullptr;
}

template <class Widget>
Widget* FindWidget(Engine& engine, const std::string& name) {
  if (Widget* widget = FindWidget<Widget>(engine.PersistentScene(), name)) return widget;
  for (const auto& scene : engine.scenes()) {
    if (Widget* widget = FindWidget<Widget>(*scene, name)) return widget;
  }
  return nullptr;
}

CommandError ClickButton(EventSystem& events, Button& button) {
  // Taken before the click, so the failure text needs nothing from the button once its handlers
  // have run.
  const std::string path = button.gameObject().Path();
  if (!button.IsInteractable()) return "the button " + path + " is not interactable";
  if (!events.Click(button.gameObject())) return "the button " + path + " did not take the click";
  return {};
}

CommandError ClickField(EventSystem& events, InputField& field) {
  const std::string path = field.gameObject().Path();
  if (!field.IsInteractable()) return "the text field " + path + " is not interactable";
  events.Click(field.gameObject());  // a field takes the press, not the click
  if (!field.isFocused()) return "the text field " + path + " did not take the focus";
  return {};
}

}  // namespace

CommandError ClickByName(DriverTarget& target, const std::string& name) {
  EventSystem& events = target.engine.Subsystem<EventSystem>();
  if (Button* button = FindWidget<Button>(target.engine, name)) return ClickButton(events, *button);
  // Reached only when no button matched: a matching button that refuses the click is reported as
  // an error, not passed over for a field.
  if (InputField* field = FindWidget<InputField>(target.engine, name)) return ClickField(events, *field);
  return "no active button or text field whose path ends with \"" + name + "\"";
}

CommandError TypeText(DriverTarget& target, const std::string& text) {
  EventSystem& events = target.engine.Subsystem<EventSystem>();
  if (!events.WantsTextInput()) return "no text field has focus; click one first";
  events.Inject(TextInputEvent{text, false, 0});
  // The result can be ignored: if the game quits in this frame, Driver::Run notices before the
  // next line.
  target.loop.RunFrames(1);
  return {};
}
