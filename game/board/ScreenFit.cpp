/*
 * Computes camera size, canvas match and picture size from plain numbers, keeping no state between
 * calls.
 */
#include "game/board/ScreenFit.h"

namespace ScreenFit {

float AspectRate(GameOrientation orientation, float width, float height) {
  if (orientation == GameOrientation::Portrait) return width > 0 ? height / width : 0;
  return height > 0 ? width / height : 0;
}

float CameraSize(GameOrientation orientation, float rate, const CameraSizeRange& range) {
  const float span = range.sizeMax - range.sizeMin;
  const bool portrait = orientation == GameOrientation::Portrait;
  if (rate < range.rateMin) return portrait ? range.sizeMin : range.sizeMax;
  if (rate >= range.rateMax) return portrait ? range.sizeMax : range.sizeMin;
  // With the default range, rate 1.552 lies halfway (0.218 / 0.436), giving size 7 in either
  // orientation.
  const float f = (rate - range.rateMin) / (range.rateMax - range.rateMin);
  return portrait ? range.sizeMin + f * span : range.sizeMax - f * span;
}

std::optional<float> CanvasMatch(float width, float height, float middleRate) {
  if (height > width) return height / width >= middleRate ? 0.0f : 1.0f;
  if (width > height) return width / height >= middleRate ? 1.0f : 0.0f;
  return std::nullopt;
}

PictureFit FitPicture(Vector2 picture, Vector2 canvas) {
  const float b = picture.x, c = picture.y, d = canvas.x, e = canvas.y;
  if (b <= 0 || c <= 0) return {{0.5f, 0.5f}, picture, false};
  // A picture wider than a sideways canvas fills the height: 2000 × 1000 on 1600 × 900 becomes
  // 1800 × 900.
  if (d > e && b / c > d / e) return {{0.5f, 0.5f}, {b * e / c, e}, false};
  // Otherwise the width is filled and surplus height runs off the bottom: 1000 × 1000 on 1600 ×
  // 900 becomes 1600 × 1600.
  if (d > e) return {{0.5f, 1.0f}, {d, c * d / b}, true};
  return {{0.5f, 0.5f}, {d, c * d / b}, false};
}

}  // namespace ScreenFit
