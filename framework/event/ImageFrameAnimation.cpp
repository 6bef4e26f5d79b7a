/*
 * Cycles an image through its sprite list by rescheduling itself after each frame, keeping its
 * position across Hide and Show.
 */
#include "framework/event/ImageFrameAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

void ImageFrameAnimation::Show() {
  if (imageUI) imageUI->SetEnabled(true);
  SpriteFrameAni();
}

void ImageFrameAnimation::Hide() {
  CancelInvoke();
  if (imageUI) imageUI->SetEnabled(false);
}

void ImageFrameAnimation::SpriteFrameAni() {
  if (!imageUI || spriteList.empty()) {
    Log::Warning("ImageFrameAnimation on " + gameObject().name() + " has no image or no frames");
    return;
  }
  // Wraps past the end: with 3 frames, index 3 goes back to 0; a negative index restarts too.
  if (tempIndex >= static_cast<int>(spriteList.size()) || tempIndex < 0) tempIndex = 0;
  imageUI->sprite = spriteList[static_cast<size_t>(tempIndex)];
  ++tempIndex;
  Invoke("SpriteFrameAni", rate, [this] { SpriteFrameAni(); });
}
