/*
 * Plays a film by elapsed time: Play loads the frame list and shows the first picture, then Update
 * picks the frame due until the time runs out or a press cancels. Each of these endings goes
 * through Finish.
 */
#include "engine/platform/FullScreenMovie.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/resources/JsonReader.h"
#include "engine/ui/Image.h"

namespace {

// The frames and the seconds each is shown; none for a film that cannot be read.
bool ReadFilm(const std::string& text, const std::string& url, std::vector<std::string>& frames,
              double& frameSeconds) {
  nlohmann::json doc;
  std::string problem;
  if (!JsonReader::Parse(text, url, doc, problem)) return false;
  const nlohmann::json* list = JsonReader::Member(doc, "frames");
  if (!list || !list->is_array()) return false;
  float rate = 0;
  JsonReader::ObjectReader(doc, url).Field("frameRate", rate);
  // Rejected here because the rate is a divisor below.
  if (rate <= 0) return false;
  for (const nlohmann::json& frame : *list) {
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
  // Set before loading, since Finish does nothing unless playing; an unreadable film would
  // otherwise never raise its event.
  playing = true;
  const auto text = Engine::Get().Assets().LoadText(url);
  if (!text || !ReadFilm(*text, url, frames, frameSeconds)) {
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
  // At 12 frames a second, 0.3 s gives 3.6, so frame 3; a long engine frame skips pictures rather
  // than slowing the film.
  const auto index = static_cast<size_t>(elapsed / frameSeconds);
  if (index >= frames.size()) return Finish();
  if (screen) screen->sprite = {frames[index]};
}

void FullScreenMovie::Finish() {
  if (!playing) return;
  // Cleared before the event, so a handler may call Play again without its new state being
  // overwritten.
  playing = false;
  finished.Invoke();
}
