/*
 * Pairs each clip name with a function that renders it on demand; the piano lambdas copy degree
 * because they run after the loop has ended.
 */
#include "tools/sound/Clips.h"

namespace Synth {

std::vector<Clip> GameClips() {
  std::vector<Clip> clips{{"BGM", Bgm}, {"BtnClick", BtnClick}, {"Upgrade", Upgrade},
                          {"LaunchLight", LaunchLight}, {"GetGold", GetGold}, {"Error", Error},
                          {"Error2", Error2}, {"NewProp", NewProp}};
  for (int degree = 1; degree <= 7; ++degree) {
    clips.push_back({std::to_string(degree), [degree] { return PianoNote(degree); }});
  }
  return clips;
}

}  // namespace Synth
