/*
 * Holds the table of scenario commands and the functions that carry them out. A caller looks a
 * command up by name and calls its `run` pointer with the target and the parsed line; the function
 * checks the arguments first and acts on the engine after that, so a badly written line changes
 * nothing. An empty CommandError means success, which is why the checks test for a non-empty one.
 * Some commands run frames themselves, while the others leave the frame count alone until a later
 * line advances it.
 */
#include "app/DriverCommands.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "app/BoardDrag.h"
#include "app/ButtonClick.h"
#include "app/Dump.h"
#include "app/TextsDump.h"
#include "app/FrameLoop.h"
#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputEvents.h"
#include "engine/render/Screen.h"

namespace {

// Succeeds when the whole text is one number. On false, `value` may still have changed: `3s`
// stores 3 before the leftover `s` fails the comparison with `end`.
template <class Number>
bool ReadNumber(std::string_view text, Number& value) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end;
}

CommandError NoArguments(const ScriptLine& line) {
  return line.args.empty() ? CommandError{} : "takes no argument";
}

CommandError Wait(DriverTarget& target, const ScriptLine& line) {
  double seconds = 0;
  if (line.args.size() != 1 || !ReadNumber(line.args[0], seconds)) return "expected a number of seconds";
  // The bound keeps the frame count within range; it is far beyond any scenario.
  constexpr double longestWait = 1e9;
  // from_chars reads `inf` and `nan` as doubles, and NaN would slip past both comparisons, so
  // isfinite has to be tested as well.
  if (!std::isfinite(seconds) || seconds < 0 || seconds > longestWait) return "seconds must be between 0 and 1e9";
  target.loop.RunFrames(FrameLoop::FramesFor(seconds));
  return {};
}

// Taking the action as a template argument makes each instance a plain function with the signature
// of DriverCommand::run, so it fits the table without a handler written out per event.
template <void (*Act)(Engine&)>
CommandError AppEvent(DriverTarget& target, const ScriptLine& line) {
  if (CommandError error = NoArguments(line); !error.empty()) return error;
  Act(target.engine);
  return {};
}

void PauseApp(Engine& engine) { engine.Pause(true); }
void ResumeApp(Engine& engine) { engine.Pause(false); }
void LoseFocus(Engine& engine) { engine.Focus(false); }
void GainFocus(Engine& engine) { engine.Focus(true); }
void QuitApp(Engine& engine) { engine.Quit(); }

CommandError Clock(DriverTarget& target, const ScriptLine& line) {
  int64_t ms = 0;
  // The size test comes first because it guards args[0]. The plus is cut off by hand since
  // from_chars does not accept one, and `+-5` would then parse as -5, hence the test for a
  // negative value.
  if (line.args.size() != 1 || !line.args[0].starts_with('+') ||
      !ReadNumber(std::string_view(line.args[0]).substr(1), ms) || ms < 0) {
    return "expected +MS, a whole number of milliseconds";
  }
  // The bound, as long as the longest wait, keeps the device clock's milliseconds from
  // overflowing when they are added to the time of day.
  constexpr int64_t longestStepMs = 1'000'000'000'000;
  if (ms > longestStepMs) return "milliseconds must be at most 1e12";
  target.engine.Device().Advance(ms);
  return {};
}

CommandError Dump(DriverTarget& target, const ScriptLine& line) {
  if (CommandError error = NoArguments(line); !error.empty()) return error;
  // The store catches up first: a run killed after a dump keeps what the dump printed.
  target.engine.Prefs().Flush();
  target.out << target.dump() << '\n' << std::flush;
  return {};
}

CommandError Texts(DriverTarget& target, const ScriptLine& line) {
  if (CommandError error = NoArguments(line); !error.empty()) return error;
  target.out << DumpTexts() << '\n' << std::flush;
  return {};
}

CommandError Click(DriverTarget& target, const ScriptLine& line) {
  // Uses `rest` without counting `args`, so a name made of several words is not refused. Type does
  // the same with its text.
  if (line.rest.empty()) return "expected the name of a button or a text field";
  return ClickByName(target, line.rest);
}

CommandError Type(DriverTarget& target, const ScriptLine& line) {
  if (line.rest.empty()) return "expected the text to type";
  return TypeText(target, line.rest);
}

// The key's name as the driver writes it, "ctrl+" before it for Ctrl held.
std::optional<KeyEvent> ReadKey(std::string_view name) {
  KeyEvent event;
  if (name.starts_with("ctrl+")) {
    event.ctrl = true;
    name.remove_prefix(5);
  }
  // Names match exactly, case included, after at most one `ctrl+`: `ctrl+b` gives Key::B with ctrl
  // set, and a bare `ctrl+` matches nothing. A key added here also belongs in the message in
  // PressKey.
  constexpr std::pair<std::string_view, Key> names[] = {
      {"b", Key::B},     {"u", Key::U},         {"t", Key::T},         {"r", Key::R},       {"l", Key::L},
      {"h", Key::H},     {"o", Key::O},         {"s", Key::S},         {"?", Key::Help},    {"escape", Key::Escape},
      {"enter", Key::Enter}, {"tab", Key::Tab}, {"backspace", Key::Backspace}, {"back", Key::Back}};
  for (const auto& [text, key] : names) {
    if (text == name) {
      event.key = key;
      return event;
    }
  }
  return std::nullopt;
}

CommandError PressKey(DriverTarget& target, const ScriptLine& line) {
  const std::optional<KeyEvent> key = line.args.size() == 1 ? ReadKey(line.args[0]) : std::nullopt;
  if (!key) return "expected one key: b, u, t, r, l, h, o, s, ?, escape, enter, tab, backspace or back, ctrl+ before it for Ctrl";
  // Injected events are handled at the start of the next frame, so one frame runs here; otherwise
  // a `dump` on the next line would show the state from before the key.
  target.engine.Subsystem<EventSystem>().Inject(*key);
  target.loop.RunFrames(1);
  return {};
}

CommandError Drag(DriverTarget& target, const ScriptLine& line) {
  // Checks just the form of the two names, such as `top:2`; DragProp compares the indexes with the
  // slots on the board.
  const std::optional<SlotName> from = line.args.size() == 2 ? ReadSlotName(line.args[0]) : std::nullopt;
  const std::optional<SlotName> to = line.args.size() == 2 ? ReadSlotName(line.args[1]) : std::nullopt;
  if (!from || !to) return "expected two slots, each top:N or bottom:N";
  return DragProp(target, *from, *to);
}

CommandError Screenshot(DriverTarget& target, const ScriptLine& line) {
  // The length test refuses a bare `.png`, which has no name before the ending.
  if (line.rest.size() <= 4 || !line.rest.ends_with(".png")) return "expected a file name ending in .png";
  if (!target.engine.Subsystem<Screen>().SaveScreenshot(line.rest)) {
    return "no picture to save: screenshots need the window (run without --headless)";
  }
  return {};
}

// The order here is the order in the help text. Names must be unique, as the lookup returns the
// first match.
constexpr std::array commands{
    DriverCommand{"wait", "wait SECONDS", Wait},
    DriverCommand{"pause", "pause", AppEvent<PauseApp>},
    DriverCommand{"resume", "resume", AppEvent<ResumeApp>},
    DriverCommand{"focus-lost", "focus-lost", AppEvent<LoseFocus>},
    DriverCommand{"focus-gained", "focus-gained", AppEvent<GainFocus>},
    DriverCommand{"quit", "quit", AppEvent<QuitApp>},
    DriverCommand{"clock", "clock +MS", Clock},
    DriverCommand{"dump", "dump", Dump},
    DriverCommand{"texts", "texts", Texts},
    DriverCommand{"click", "click NAME", Click},
    DriverCommand{"type", "type TEXT", Type},
    DriverCommand{"key", "key NAME", PressKey},
    DriverCommand{"drag", "drag FROM TO", Drag},
    DriverCommand{"screenshot", "screenshot FILE.png", Screenshot},
};

}  // namespace

// The array has static storage, so the span and the pointers from FindDriverCommand stay valid for
// the whole run.
std::span<const DriverCommand> DriverCommands() { return commands; }

const DriverCommand* FindDriverCommand(std::string_view name) {
  for (const DriverCommand& command : commands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}
