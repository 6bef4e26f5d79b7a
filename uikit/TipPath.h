#pragma once
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

/// The stretch of the canvas a fly tip sweeps while it rises, in canvas units: where its
/// centre starts, its size and how far it rises.
struct TipPath {
  Vector2 start;
  Vector2 size;
  float rise = 0;

  /// Everything the tip covers from its start to the end of its rise.
  Rect Swept() const;
};

/// Moves `path` the least distance that brings all it sweeps inside `canvas` (as far as it fits).
void KeepInside(TipPath& path, const Rect& canvas);

/// Whether all `path` sweeps lies inside `canvas` and clear of every rectangle of `keepClear`.
bool TipPathFits(const TipPath& path, const Rect& canvas, std::span<const Rect> keepClear);

/// Moves `path` so that all it sweeps lies inside `canvas` and clear of every rectangle of
/// `keepClear`. Tried are the path's own place and the places just above, below and beside each
/// rectangle; the one nearest the path's own place wins. False when none fits (the path stays).
bool PlaceTipPath(TipPath& path, const Rect& canvas, std::span<const Rect> keepClear);
