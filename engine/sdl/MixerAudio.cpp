/*
 * Plays sound clips on numbered SDL_mixer channels. Play loads a clip on first use, keeps it
 * decoded in chunks and adds channels as higher numbers are asked for. Open takes the audio
 * subsystem and the device, and the destructor gives them back in reverse order.
 */
#include "engine/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace {
constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;
}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open(const Resources& assets) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("no audio device, sounds are muted: ") + SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
    Log::Warning(std::string("cannot open audio, sounds are muted: ") + Mix_GetError());
    // Undoes the steps already taken, since no object exists whose destructor would.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::unique_ptr<MixerAudio>(new MixerAudio(assets));
}

MixerAudio::~MixerAudio() {
  // Channels stop first, as they read from the chunks freed next.
  Mix_HaltChannel(-1);
  for (auto& [clip, chunk] : chunks) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::Load(const std::string& clip) {
  if (auto it = chunks.find(clip); it != chunks.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  for (const char* extension : {".ogg", ".wav", ".mp3"}) {
    const std::string relative = clip + extension;
    if (!assets.Exists(relative)) continue;
    chunk = Mix_LoadWAV(assets.PathOf(relative).string().c_str());
    if (!chunk) Log::Warning("cannot decode sound " + relative + ": " + Mix_GetError());
    // The first file that exists settles it: an .ogg that fails to decode is not replaced by a
    // .wav.
    break;
  }
  if (!chunk) Log::Warning("sound not found: " + clip + " (plays as silence)");
  // Failures are stored as null, so a missing clip searches the disk and logs once.
  chunks.emplace(clip, chunk);
  return chunk;
}

void MixerAudio::EnsureChannel(int channel) {
  if (channel < allocated) return;
  // Doubling keeps growth rare: with 8 channels, asking for channel 8 gives 16.
  allocated = Mix_AllocateChannels(std::max(channel + 1, allocated * 2));
}

bool MixerAudio::Play(int channel, const std::string& clip, float volume, bool loop) {
  if (channel < 0) return false;
  EnsureChannel(channel);
  // Stopped before loading, so a missing clip leaves silence and not the previous sound.
  Mix_HaltChannel(channel);
  Mix_Chunk* chunk = Load(clip);
  if (!chunk) return false;
  SetVolume(channel, volume);
  return Mix_PlayChannel(channel, chunk, loop ? -1 : 0) == channel;
}

void MixerAudio::Stop(int channel) {
  if (channel >= 0 && channel < allocated) Mix_HaltChannel(channel);
}

void MixerAudio::SetVolume(int channel, float volume) {
  if (channel < 0) return;
  EnsureChannel(channel);
  // SDL_mixer's full volume is 128, so 0.5 becomes 64.
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool MixerAudio::IsPlaying(int channel) const {
  // A paused channel still counts as playing.
  return channel >= 0 && channel < allocated && Mix_Playing(channel) != 0;
}

void MixerAudio::PauseAll(bool pause) {
  if (pause) {
    Mix_Pause(-1);
  } else {
    Mix_Resume(-1);
  }
}
