#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/sound/Samples.h"

namespace Synth {

/// A clip of the game: its name (the file assets/Sound/<name>.wav) and how it is made.
struct Clip {
  std::string name;
  std::function<Samples()> make;
};

/// Every clip the game plays: the sound type's members and the seven piano notes "1" … "7".
std::vector<Clip> GameClips();

// The effects, each a short sound with a clear attack.
Samples BtnClick();
Samples Upgrade();
Samples LaunchLight();
Samples GetGold();
Samples Error();
Samples Error2();
Samples NewProp();
/// The note of scale degree `degree` (1 … 7, do … ti) of C major, a struck string.
Samples PianoNote(int degree);
/// The background music: a calm loop that repeats without a seam.
Samples Bgm();

}  // namespace Synth
