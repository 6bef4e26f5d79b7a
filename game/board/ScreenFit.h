#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "game/board/GameOrientation.h"

/// The arithmetic of fitting camera, canvas and full-screen pictures to a screen, kept apart
/// from the components so it can be checked for any screen size.
namespace ScreenFit {

struct CameraSizeRange {
  float sizeMin = 5;
  float sizeMax = 9;
  float rateMin = 1.334f;
  float rateMax = 1.77f;
};

/// The aspect ratio the camera uses: height / width held upright, width / height held sideways.
float AspectRate(GameOrientation orientation, float width, float height);
/// Orthographic size for that ratio: the range's bounds outside [rateMin, rateMax), a straight
/// blend between them inside; upright screens grow with the ratio, sideways ones shrink.
float CameraSize(GameOrientation orientation, float rate, const CameraSizeRange& range);

/// The canvas scaler's match (0 = reference width, 1 = reference height) for a screen; none
/// for a square screen, which keeps the configured match.
std::optional<float> CanvasMatch(float width, float height, float middleRate);

/// Where and how large a full-screen picture is drawn on the canvas.
struct PictureFit {
  Vector2 anchor;  ///< anchors (min and max alike) and pivot
  Vector2 size;
  bool topAligned = false;  ///< anchored to the top edge at (0, 0) rather than centred
};
/// `picture` is the sprite's native pixel size, `canvas` the canvas rectangle's size.
PictureFit FitPicture(Vector2 picture, Vector2 canvas);

}  // namespace ScreenFit
