#pragma once
#include "engine/render/DrawList.h"

struct SpriteInfo;

/// Adds one textured rectangle.
void AppendQuad(DrawList& list, const Affine2D& toScreen, TextureId texture, Rect local, Rect uv, Color color);

/// Adds a nine-slice picture filling `local`: corners keep their size, edges stretch along one
/// axis and the middle along both. `unitsPerPixel` turns the border's pixels into local units;
/// borders that do not fit are shrunk in proportion.
void AppendSliced(DrawList& list, const Affine2D& toScreen, TextureId texture, const SpriteInfo& info, Rect local,
                  float unitsPerPixel, Color color);

struct TextLayoutResult;

/// Adds the drawn characters of a layout; a glyph without its own colour takes `color`, and
/// every glyph's alpha is multiplied by the alpha of `color`.
void AppendGlyphs(DrawList& list, const Affine2D& toScreen, const TextLayoutResult& layout, Color color);
/// As AppendGlyphs, with every colour turned to its grey: a disabled look.
void AppendGreyGlyphs(DrawList& list, const Affine2D& toScreen, const TextLayoutResult& layout, Color color);
/// Adds the drawn characters of a layout all in `color`, whatever colours they carry: a shadow.
void AppendGlyphsInColor(DrawList& list, const Affine2D& toScreen, const TextLayoutResult& layout, Color color);
