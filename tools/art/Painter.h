#pragma once
#include "tools/art/Canvas.h"
#include "tools/art/Paint.h"
#include "tools/art/Sdf.h"

namespace Art {

/// Draws shapes onto a canvas. Coordinates are in design units: `designWidth` of them span the
/// canvas width (and the same scale applies down), so one drawing renders at any pixel size.
/// Edges are anti-aliased from the shape's distance: a pixel is covered by the part of it that
/// lies inside the edge.
class Painter {
 public:
  Painter(Canvas& canvas, float designWidth);

  void Fill(const Shape& shape, const Paint& paint, float opacity = 1);
  /// A line of `width` design units along the shape's edge, centred on it.
  void Stroke(const Shape& shape, float width, const Paint& paint, float opacity = 1);
  /// Light under the shape and spilling out of it, fading to nothing `radius` units from its edge.
  void Glow(const Shape& shape, float radius, Rgba colour, float strength = 1);
  /// Light inside the shape along its edge, fading inward over `width` units.
  void InnerGlow(const Shape& shape, float width, Rgba colour, float strength = 1);
  /// A soft dark copy of the shape moved by `offset`, its edge blurred over `blur` units.
  void Shadow(const Shape& shape, Vec2 offset, float blur, float opacity);
  /// A soft-edged fill: the edge fades over `softness` units on each side.
  void SoftFill(const Shape& shape, float softness, const Paint& paint, float opacity = 1);
  /// Keeps what is drawn inside the shape and fades out the rest over `softness` units.
  void Mask(const Shape& shape, float softness);

 private:
  template <typename Alpha>
  void Cover(const Paint& paint, Alpha alphaAt);

  Canvas& canvas;
  float scale;
};

}  // namespace Art
