#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"

class Image;

/// The smallest film player of ours: a film is a text asset {"frameRate": 12, "frames": [sprite
/// paths]} whose pictures are shown one after another over the whole screen, on a background.
/// A touch (or mouse press) may cancel it. `finished` is raised once, when the last frame has
/// shown its time, when cancelled, or at once for a film that cannot be read.
class FullScreenMovie : public Component {
 public:
  Image* screen = nullptr;  ///< shows the frames, stretched over the screen
  bool cancelOnInput = true;
  UIEvent<> finished;

  /// Starts the film at `url` (a path below the asset folder).
  void Play(const std::string& url);
  bool isPlaying() const { return playing; }
  void Update() override;

 private:
  void Finish();

  std::vector<std::string> frames;
  double frameSeconds = 0;
  double elapsed = 0;
  bool playing = false;
};
