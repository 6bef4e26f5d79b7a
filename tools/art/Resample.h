#pragma once
#include "tools/art/Canvas.h"
#include "tools/art/SpriteDef.h"

namespace Art {

/// The picture at a new size: averaged over each target pixel's footprint when shrinking,
/// interpolated when growing.
Canvas Resize(const Canvas& src, int width, int height);

/// The picture with every pixel multiplied by `tint`, as the game's renderer colours sprites.
Canvas Tinted(const Canvas& src, Rgba tint);

/// Draws `src` into the rectangle (x, y, width, height) of `dst` as nine slices: corners keep
/// their size, edges stretch along one axis, the middle along both. Borders that do not fit
/// the rectangle shrink in proportion.
void DrawNineSlice(Canvas& dst, const Canvas& src, NineSlice border, int x, int y, int width, int height);

}  // namespace Art
