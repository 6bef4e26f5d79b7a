#include "tools/art/Glyphs.h"
#include "tools/art/SpriteDef.h"
#include "tools/art/Style.h"

namespace Art {

namespace {

// The app icon: on a night-blue board a cyan beam rises from an emitter into a glass prism and
// leaves it split in three, in the other prop hues.
void DrawAppIcon(Canvas& canvas) {
  Painter p(canvas, 512);
  const Shape plate = Box({256, 256}, {256, 256}, 112);
  p.Fill(plate, Radial({256, 180}, 380, {{0, Hex(0x25307A)}, {0.55f, Hex(0x10163E)}, {1, Hex(0x060818)}}));
  std::vector<Shape> grid;
  for (int i = 1; i < 6; ++i) {
    const float at = 512.0f * static_cast<float>(i) / 6.0f;
    grid.push_back(Capsule({at, 0}, {at, 512}, 1.2f));
    grid.push_back(Capsule({0, at}, {512, at}, 1.2f));
  }
  // The lines are joined into one shape before the fill, so their crossings get the same 0.12
  // alpha as the rest instead of being painted twice.
  p.Fill(Intersect(Union(std::move(grid)), plate), WithAlpha(Hex(0x8EA0FF), 0.12f));

  const Vec2 hub{256, 268};
  // The light has its own canvas, so masking it to the plate trims the beams and nothing painted
  // before. Three of them run on to -20 or 532, past the picture's 0 to 512, so those ends stay
  // out of sight.
  Canvas light(canvas.Width(), canvas.Height());
  Painter lp(light, 512);
  Style::LightLine(lp, {256, 428}, hub, 9, Palette::kCyan);
  Style::LightLine(lp, hub, {256, -20}, 10, Palette::kLime);
  Style::LightLine(lp, hub, {-20, hub.y}, 10, Palette::kMagenta);
  Style::LightLine(lp, hub, {532, hub.y}, 10, Palette::kAmber);
  lp.Mask(plate, 1);
  canvas.Draw(light, 0, 0);

  const Shape prism = Grow(Polygon({{256, 168}, {346, 326}, {166, 326}}), 10);
  p.Glow(prism, 60, Lighten(Palette::kViolet, 0.3f), 0.45f);
  p.Fill(prism, Linear({0, 160}, {0, 336}, WithAlpha(Hex(0xE9E2FF), 0.95f), WithAlpha(Palette::kViolet, 0.9f)));
  p.Fill(Intersect(prism, HalfPlane({256, 160}, {200, 336})), WithAlpha(kWhite, 0.35f));
  p.InnerGlow(prism, 22, Hex(0x6A3FE0), 0.5f);
  p.Stroke(Grow(prism, -2), 4, WithAlpha(kWhite, 0.9f));

  // The dome's top is at 470 - 50 = 420, so the lens at 428, where the cyan beam starts, sits just
  // inside it.
  const Shape emitter = Intersect(Circle({256, 470}, 50), HalfPlane({0, 468}, {512, 468}));
  const Shape base = Box({256, 480}, {74, 14}, 10);
  p.Shadow(base, {0, 4}, 6, 0.5f);
  p.Fill(base, Linear({0, 466}, {0, 494}, Hex(0x4A5896), Hex(0x1A2148)));
  p.Stroke(Grow(base, -1.5f), 3, WithAlpha(Hex(0xC2CEFF), 0.6f));
  p.Fill(emitter, Radial({240, 436}, 62, Hex(0x5A6BA8), Hex(0x19204A)));
  p.Stroke(Grow(emitter, -1.5f), 3, WithAlpha(Hex(0xC2CEFF), 0.8f));
  p.Glow(Circle({256, 428}, 12), 34, Palette::kCyan, 0.6f);
  p.Fill(Circle({256, 428}, 13), Radial({252, 424}, 14, kWhite, Lighten(Palette::kCyan, 0.4f)));
  for (const auto& [at, size] :
       {std::pair{Vec2{120, 120}, 26.0f}, std::pair{Vec2{400, 410}, 18.0f}, std::pair{Vec2{396, 118}, 12.0f}}) {
    const Shape sparkle = Glyph::Place(Glyph::Sparkle(), at, size);
    p.Glow(sparkle, size, kWhite, 0.4f);
    p.Fill(sparkle, kWhite);
  }
  p.InnerGlow(plate, 30, Hex(0x7F92FF), 0.25f);
}

// The same icon for launchers that cut their own shape out of it: the night-blue board fills
// the whole square and the picture sits inside the central circle that every mask keeps.
void DrawMaskableAppIcon(Canvas& canvas) {
  Painter p(canvas, 512);
  p.Fill(Box({256, 256}, {256, 256}, 0), Radial({256, 200}, 420, {{0, Hex(0x1B2360)}, {0.6f, Hex(0x0C1134)}, {1, Hex(0x060818)}}));
  const int inner = canvas.Width() * 4 / 5;
  Canvas icon(inner, inner);
  DrawAppIcon(icon);
  canvas.Draw(icon, (canvas.Width() - inner) / 2, (canvas.Height() - inner) / 2);
}

}  // namespace

void AddAppIcon(std::vector<SpriteDef>& out) { out.push_back({"Sprites/Icon", 512, 512, {}, true, DrawAppIcon}); }

std::vector<SpriteDef> WebAppIcons() {
  return {{"icon-192", 192, 192, {}, true, DrawAppIcon},
          {"icon-512", 512, 512, {}, true, DrawAppIcon},
          {"icon-maskable-512", 512, 512, {}, true, DrawMaskableAppIcon}};
}

}  // namespace Art
