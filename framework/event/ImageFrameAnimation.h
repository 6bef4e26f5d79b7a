#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

class Image;

/// Plays a list of sprites on an image, one frame every `rate` seconds, round and round.
/// Hide() stops it where it is; the next Show() goes on from the following frame.
class ImageFrameAnimation : public Component {
 public:
  Image* imageUI = nullptr;        ///< the image that shows the frames (a link)
  std::vector<Sprite> spriteList;  ///< the frames; at least one
  int tempIndex = 0;               ///< next frame
  float rate = 0.04f;              ///< seconds per frame

  void Show();
  void Hide();

 private:
  void SpriteFrameAni();
};
