/*
 * Simulates playback by counting down each channel's remaining game time and dropping the channel
 * when it runs out.
 */
#include "engine/audio/HeadlessAudio.h"

bool HeadlessAudio::Play(int channel, const std::string& clip, float, bool loop) {
  const auto length = lengths.find(clip);
  playing[channel] = Playing{length != lengths.end() ? length->second : 0.0, loop};
  return true;
}

void HeadlessAudio::Advance(double seconds) {
  if (paused) return;
  for (auto it = playing.begin(); it != playing.end();) {
    Playing& p = it->second;
    p.remaining -= seconds;
    if (!p.loop && p.remaining <= 0) {
      // erase hands back the next entry, as the erased iterator cannot be advanced.
      it = playing.erase(it);
    } else {
      ++it;
    }
  }
}
