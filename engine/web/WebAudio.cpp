/*
 * Resolves a clip name to the first packed file found among three extensions, then hands playback
 * to the browser, which keeps the state of each channel.
 */
#include "engine/web/WebAudio.h"

#include "engine/core/Log.h"
#include "engine/web/BrowserCalls.h"

bool WebAudio::Play(int channel, const std::string& clip, float volume, bool loop) {
  for (const char* extension : {".ogg", ".wav", ".mp3"}) {
    const std::string relative = clip + extension;
    if (!assets.Exists(relative)) continue;
    return beamora_audio_play(channel, assets.PathOf(relative).string().c_str(), volume, loop ? 1 : 0) != 0;
  }
  // The insert succeeds once per clip, so repeated plays log one warning.
  if (missing.insert(clip).second) Log::Warning("sound not found: " + clip + " (plays as silence)");
  // Without this, the channel's earlier sound would play on.
  Stop(channel);
  return false;
}

void WebAudio::Stop(int channel) { beamora_audio_stop(channel); }

void WebAudio::SetVolume(int channel, float volume) { beamora_audio_set_volume(channel, volume); }

bool WebAudio::IsPlaying(int channel) const { return beamora_audio_is_playing(channel) != 0; }

void WebAudio::PauseAll(bool pause) { beamora_audio_pause_all(pause ? 1 : 0); }
