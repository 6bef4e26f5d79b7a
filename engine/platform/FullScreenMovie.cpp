#include "engine/platform/FullScreenMovie.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Image.h"

namespace {

// The frames and the seconds each is shown; none for a film that cannot be read.
bool ReadFilm(const std::string& text, std::vector<std::string>& frames, double& frameSeconds) {
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object() || !doc.contains("frames") || !doc["frames"].is_array()) return false;
  const double rate = doc.value("frameRate", 0.0);
  if (rate <= 0) return false;
  for (const auto& frame : doc["frames"]) {
    if (frame.is_string()) frames.push_back(frame.get<std::string>());
  }
  frameSeconds = 1.0 / rate;
  return !frames.empty();
}

bool AnyPointerDown() {
  const EventSystem& events = Engine::Get().Subsystem<EventSystem>();
  return events.IsPointerDown(0) || events.IsPointerDown(1);
}

}  // namespace

void FullScreenMovie::Play(const std::string& url) {
  frames.clear();
  elapsed = 0;
  playing = true;
  const auto text = Engine::Get().Assets().LoadText(url);
  if (!text || !ReadFilm(*text, frames, frameSeconds)) {
    Log::Warning("film unreadable, skipped: " + url);
    Finish();
    return;
  }
  if (screen) screen->sprite = {frames.front()};
}

void FullScreenMovie::Update() {
  if (!playing) return;
  if (cancelOnInput && AnyPointerDown()) return Finish();
  elapsed += Engine::Get().Time().deltaTime;
  const auto index = static_cast<size_t>(elapsed / frameSeconds);
  if (index >= frames.size()) return Finish();
  if (screen) screen->sprite = {frames[index]};
}

void FullScreenMovie::Finish() {
  if (!playing) return;
  playing = false;
  finished.Invoke();
}
