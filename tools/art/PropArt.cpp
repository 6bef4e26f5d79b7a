#include <string>

#include "tools/art/Glyphs.h"
#include "tools/art/SpriteDef.h"
#include "tools/art/Style.h"

namespace Art {

namespace {

enum class Kind { Add, Multi, AddMulti, ReduceMulti, Scatte };

struct KindLook {
  Kind kind;
  const char* name;  // the prop type's name, as the game's sprite paths spell it
  Rgba hue;
};

constexpr KindLook kKinds[] = {
    {Kind::Add, "Add", Palette::kCyan},           {Kind::Multi, "Multi", Palette::kMagenta},
    {Kind::AddMulti, "AddMulti", Palette::kLime}, {Kind::ReduceMulti, "ReduceMulti", Palette::kAmber},
    {Kind::Scatte, "Scatte", Palette::kViolet},
};

// The mirror of a turning prop: a bright streak along the rising stroke of the ×.
void MirrorStreak(Painter& p, Vec2 c, float r) {
  p.Fill(Capsule(c + Vec2{-0.62f, 0.62f} * r, c + Vec2{0.62f, -0.62f} * r, r * 0.07f), kWhite, 0.9f);
}

// The symbol of a prop type, centred on `c` and `r` units in radius.
void DrawSymbol(Painter& p, Kind kind, Vec2 c, float r, Rgba hue) {
  switch (kind) {
    case Kind::Add:
      Style::NeonGlyph(p, Glyph::Place(Glyph::Plus(), c, r), c, r, hue);
      break;
    case Kind::Multi:
      Style::NeonGlyph(p, Glyph::Place(Glyph::Times(), c, r), c, r, hue);
      MirrorStreak(p, c, r);
      break;
    case Kind::AddMulti: {
      const Vec2 plusAt = c + Vec2{-0.42f, -0.4f} * r, timesAt = c + Vec2{0.44f, 0.42f} * r;
      Style::NeonGlyph(p, Glyph::Place(Glyph::Times(), timesAt, r * 0.6f), timesAt, r * 0.6f, hue);
      MirrorStreak(p, timesAt, r * 0.6f);
      Style::NeonGlyph(p, Glyph::Place(Glyph::Plus(), plusAt, r * 0.6f), plusAt, r * 0.6f, hue);
      break;
    }
    case Kind::ReduceMulti: {
      const Shape shield = Glyph::Place(Glyph::Shield(), c, r);
      p.Glow(shield, r * 0.6f, Lighten(hue, 0.25f), 0.25f);
      p.Fill(shield,
             Linear(c - Vec2{0, r}, c + Vec2{0, r}, WithAlpha(Lighten(hue, 0.3f), 0.45f), WithAlpha(hue, 0.2f)));
      Style::NeonGlyph(p, Outline(shield, r * 0.07f), c, r, hue);
      const Vec2 inner = c + Vec2{0, 0.02f} * r;
      Style::NeonGlyph(p, Glyph::Place(Glyph::Times(), inner, r * 0.46f), inner, r * 0.46f, hue);
      MirrorStreak(p, inner, r * 0.46f);
      break;
    }
    case Kind::Scatte:
      Style::NeonGlyph(p, Glyph::Place(Glyph::Fan(), c, r), c, r, hue);
      break;
  }
}

// A prop: the type's symbol on a dark glass tile, with a darker band below it for the value.
void DrawProp(Canvas& canvas, Kind kind, Rgba hue) {
  Painter p(canvas, 160);
  const Shape tile = Box({80, 80}, {70, 70}, 28);
  Style::GlassPlate(p, tile, 10, 150, Lighten(hue, 0.45f), 0.32f);
  const Shape band = Box({80, 121}, {60, 16}, 14);
  p.Fill(band, WithAlpha(Palette::kInk, 0.72f));
  p.Stroke(Grow(band, -0.5f), 1, WithAlpha(Lighten(hue, 0.6f), 0.14f));
  Canvas symbol(canvas.Width(), canvas.Height());
  Painter sp(symbol, 160);
  DrawSymbol(sp, kind, {80, 56}, 30, hue);  // clear of the label's line on the band
  sp.Mask(tile, 2);  // the symbol's light stays on its tile
  canvas.Draw(symbol, 0, 0);
}

// The bare tile, for a prop body drawn apart from its symbol.
void DrawTile(Canvas& canvas) {
  Painter p(canvas, 160);
  Style::GlassPlate(p, Box({80, 80}, {70, 70}, 28), 10, 150, Palette::kMist, 0.2f);
}

// The path a beam takes through a prop of this kind, drawn behind the handbook symbol.
void DrawBeamPath(Painter& p, Kind kind, Vec2 c, float reach, Rgba hue) {
  const Vec2 in = c + Vec2{0, reach};
  Style::LightLine(p, in, c, 3, hue, 0.6f);
  switch (kind) {
    case Kind::Add:
      Style::LightLine(p, c, c - Vec2{0, reach}, 5, hue);
      break;
    case Kind::Multi:
    case Kind::AddMulti:
    case Kind::ReduceMulti:
      Style::LightLine(p, c, c + Vec2{reach, 0}, 5, hue);
      break;
    case Kind::Scatte:
      Style::LightLine(p, c, c - Vec2{0, reach}, 4, hue);
      Style::LightLine(p, c, c - Vec2{reach, 0}, 4, hue);
      Style::LightLine(p, c, c + Vec2{reach, 0}, 4, hue);
      break;
  }
}

// The handbook's picture of a prop type: a glass medallion showing how a beam passes the prop.
void DrawHandBook(Canvas& canvas, Kind kind, Rgba hue) {
  Painter p(canvas, 256);
  const Vec2 c{128, 128};
  const Shape disc = Circle(c, 112);
  p.Glow(disc, 14, Lighten(hue, 0.3f), 0.22f);
  p.Fill(disc, Radial(c + Vec2{0, -30}, 150, Hex(0x1F2A5C), Hex(0x080B1C)));
  p.Stroke(Ring(c, 84, 0), 1.2f, WithAlpha(Lighten(hue, 0.6f), 0.12f));
  p.Stroke(Ring(c, 56, 0), 1.2f, WithAlpha(Lighten(hue, 0.6f), 0.08f));
  Canvas beams(canvas.Width(), canvas.Height());
  Painter bp(beams, 256);
  DrawBeamPath(bp, kind, c, 104, hue);
  // Beams fade into the symbol; a split fades further out, clear of the prism's rays.
  bp.Mask(Subtract(Grow(disc, -4), Circle(c, kind == Kind::Scatte ? 50.0f : 34.0f)), 8);
  canvas.Draw(beams, 0, 0);
  p.Fill(Intersect(disc, Circle(c + Vec2{0, -150}, 190)),
         Linear({0, 16}, {0, 110}, WithAlpha(kWhite, 0.1f), WithAlpha(kWhite, 0)));
  p.InnerGlow(disc, 16, Lighten(hue, 0.4f), 0.35f);
  p.Stroke(Grow(disc, -1.5f), 3, Linear({0, 16}, {0, 240}, Lighten(hue, 0.75f), WithAlpha(hue, 0.5f)));
  p.Fill(Circle(c, 60), Radial(c, 60, WithAlpha(Palette::kInk, 0.75f), WithAlpha(Palette::kInk, 0)));
  DrawSymbol(p, kind, c, 50, hue);
  for (const auto& [at, size] :
       {std::pair{Vec2{190, 62}, 13.0f}, std::pair{Vec2{66, 186}, 9.0f}, std::pair{Vec2{60, 76}, 6.0f}}) {
    const Shape sparkle = Glyph::Place(Glyph::Sparkle(), at, size);
    p.Glow(sparkle, size * 0.8f, Lighten(hue, 0.5f), 0.4f);
    p.Fill(sparkle, kWhite);
  }
}

}  // namespace

void AddPropSprites(std::vector<SpriteDef>& out) {
  for (const KindLook& look : kKinds) {
    out.push_back({std::string("Sprites/Prop/") + look.name, 160, 160, {}, false, [look](Canvas& c) {
                     DrawProp(c, look.kind, look.hue);
                   }});
  }
  out.push_back({"Sprites/Prop/Tile", 160, 160, {}, false, DrawTile});
  for (const KindLook& look : kKinds) {
    out.push_back({std::string("Sprites/HandBook/") + look.name, 256, 256, {}, false, [look](Canvas& c) {
                     DrawHandBook(c, look.kind, look.hue);
                   }});
  }
}

}  // namespace Art
