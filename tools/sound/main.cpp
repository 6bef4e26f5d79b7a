/*
 * Parses the command line, creates the Sound folder, then renders and writes the selected clips
 * one at a time. The exit code is 1 when the folder or a file cannot be written and 2 when no clip
 * matched.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "tools/sound/Clips.h"
#include "tools/sound/Wav.h"

// beamora_sound ASSETS_DIR synthesizes every clip of the game into ASSETS_DIR/Sound as mono
// 16-bit WAV files; --only NAME makes just that clip.
int main(int argc, char** argv) {
  CLI::App app{"Synthesizes every sound clip of Beamora from tones and envelopes."};
  std::string assetsDir;
  std::string only;
  app.add_option("ASSETS_DIR", assetsDir, "folder that receives Sound/ (the game's assets/)")->required();
  app.add_option("--only", only, "make only the clip of this name");
  CLI11_PARSE(app, argc, argv);

  const std::filesystem::path folder = std::filesystem::path(assetsDir) / "Sound";
  std::error_code error;
  // A folder that already exists is no error, so repeated runs work.
  std::filesystem::create_directories(folder, error);
  if (error) {
    Log::Error("sound: cannot create " + folder.string() + ": " + error.message());
    return 1;
  }
  int written = 0;
  for (const Synth::Clip& clip : Synth::GameClips()) {
    if (!only.empty() && clip.name != only) continue;
    const Synth::Samples samples = clip.make();
    // Stops at the first failure; clips written before it stay.
    if (!Synth::WriteWav(samples, folder / (clip.name + ".wav"))) return 1;
    Log::Info("sound: " + clip.name + ".wav, " + std::to_string(samples.size() * 2 / 1024) + " KiB");
    ++written;
  }
  // The clip list is never empty, so this is reached only when --only matched nothing.
  if (written == 0) {
    Log::Error("sound: no clip is named " + only);
    return 2;
  }
  return 0;
}
