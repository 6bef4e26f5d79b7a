#include "framework/sound/SoundManager.h"

#include <utility>

#include "engine/core/Log.h"

void SoundManager::PlayAudio(std::string_view path, bool loop, float vol) { Record("sound", path, loop, vol); }

void SoundManager::PlayMusic(std::string_view path, bool loop, float vol) { Record("music", path, loop, vol); }

std::vector<std::string> SoundManager::TakeRecentSounds() { return std::exchange(recentSounds, {}); }

void SoundManager::Record(std::string_view kind, std::string_view path, bool loop, float vol) {
  recentSounds.emplace_back(path);
  Log::Debug(std::string(kind) + " " + std::string(path) + (loop ? " (loop)" : "") + " volume " +
             std::to_string(vol));
}
