#include "tools/art/Glyphs.h"
#include "tools/art/SpriteDef.h"
#include "tools/art/Style.h"

namespace Art {

namespace {

// The night behind the board: deep blue, a faint light where the board stands, two dim
// aurora clouds and a vignette. Drawn small and stretched to the screen, so everything is soft.
void DrawBackground(Canvas& canvas) {
  Painter p(canvas, 288);
  const Shape all = Box({144, 256}, {400, 400});
  p.Fill(all, Linear({0, 0}, {0, 512}, {{0, Hex(0x0D1434)}, {0.45f, Hex(0x0A0F28)}, {1, Hex(0x05070F)}}));
  p.Fill(all, Radial({144, 200}, 250, {{0, WithAlpha(Hex(0x22306E), 0.55f)}, {1, WithAlpha(Hex(0x22306E), 0)}}));
  p.Fill(all, Radial({250, 40}, 190, {{0, WithAlpha(Hex(0x4A2A8C), 0.3f)}, {1, WithAlpha(Hex(0x4A2A8C), 0)}}));
  p.Fill(all, Radial({30, 470}, 200, {{0, WithAlpha(Hex(0x124E72), 0.22f)}, {1, WithAlpha(Hex(0x124E72), 0)}}));
  p.Fill(all, Radial({144, 236}, 330, {{0.5f, WithAlpha(kBlack, 0)}, {1, WithAlpha(kBlack, 0.55f)}}));
}

// Corner brackets of the board frame, one per corner; they sit in the unstretched corners.
Shape CornerBrackets(Vec2 centre, float half, float arm) {
  std::vector<Shape> parts;
  for (const Vec2 sign : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
    const Vec2 corner{centre.x + sign.x * half, centre.y + sign.y * half};
    parts.push_back(Capsule(corner, corner - Vec2{sign.x * arm, 0}, 1.1f));
    parts.push_back(Capsule(corner, corner - Vec2{0, sign.y * arm}, 1.1f));
  }
  return Union(std::move(parts));
}

// The plate under the 6 × 6 grid: dark glass with a cool rim and lit corner brackets.
void DrawFrame(Canvas& canvas) {
  Painter p(canvas, 96);
  const Shape plate = Box({48, 48}, {37, 37}, 14);
  p.Glow(plate, 11, Hex(0x4A6CFF), 0.22f);
  p.Fill(plate, Linear({0, 11}, {0, 85}, WithAlpha(Hex(0x0E1430), 0.9f), WithAlpha(Hex(0x080C1E), 0.92f)));
  p.InnerGlow(plate, 12, Hex(0x3552C0), 0.28f);
  p.Stroke(Grow(plate, -0.6f), 1.2f, WithAlpha(Hex(0x6F86E8), 0.7f));
  const Shape brackets = CornerBrackets({48, 48}, 33, 11);
  p.Glow(brackets, 6, Palette::kCyan, 0.35f);
  p.Fill(brackets, Lighten(Palette::kCyan, 0.6f));
}

void DrawCell(Canvas& canvas) {
  Painter p(canvas, 96);
  const Shape cell = Box({48, 48}, {44, 44}, 9);
  p.Fill(cell, Radial({48, 30}, 70, WithAlpha(kWhite, 0.035f), WithAlpha(kWhite, 0.012f)));
  p.Stroke(Grow(cell, -0.5f), 1, WithAlpha(kWhite, 0.05f));
}

// A grid line: drawn a couple of pixels thick, so the picture is one even colour; any soft
// edge would be all that is left of it once squeezed across the line.
void DrawGridLine(Canvas& canvas) {
  Painter p(canvas, 4);
  p.Fill(Box({2, 2}, {4, 4}), WithAlpha(Hex(0x8397F0), 0.42f));
}

// A board edge: as thin as a grid line and one even colour for the same reason, but brighter.
void DrawBoundary(Canvas& canvas) {
  Painter p(canvas, 4);
  p.Fill(Box({2, 2}, {4, 4}), WithAlpha(Hex(0xB8C8FF), 0.95f));
}

// The beam: a streak of light, brightest in the middle and fading towards both ends, white so
// the game tints it with the hue of the last prop it passed and adds it to the picture as
// light. It runs along y; as beams are turned either way, it looks the same both ways.
void DrawBeam(Canvas& canvas) {
  Painter p(canvas, 32);
  const std::vector<Stop> fade{{0, WithAlpha(kWhite, 0)}, {0.5f, kWhite}, {1, WithAlpha(kWhite, 0)}};
  p.Fill(Capsule({16, 10}, {16, 118}, 7), Linear({0, 4}, {0, 124}, fade), 0.45f);
  const Shape core = Capsule({16, 14}, {16, 114}, 2.6f);
  p.Glow(core, 5, kWhite, 0.4f);
  p.Fill(core, Linear({0, 12}, {0, 116}, fade));
  p.Glow(Circle({16, 64}, 3), 10, kWhite, 0.8f);
  p.Fill(Circle({16, 64}, 3.8f), kWhite);
}

// The halo around a beam's head: soft light fading out from the middle.
void DrawBeamGlow(Canvas& canvas) {
  Painter p(canvas, 64);
  p.Glow(Circle({32, 32}, 2), 30, kWhite, 0.5f);
}

// A light source standing on the bottom edge (the picture's centre sits on the edge): a dark
// metal base, a dome and a lens that glows where the beams leave.
void DrawLightSource(Canvas& canvas) {
  Painter p(canvas, 96);
  const Vec2 lens{48, 29};
  p.Glow(Box({48, 49}, {38, 2}, 2), 16, Hex(0x7FA8FF), 0.3f);
  const Shape base = Box({48, 58}, {38, 10}, 6);
  p.Shadow(base, {0, 3}, 3, 0.55f);
  p.Fill(base, Linear({0, 48}, {0, 68}, Hex(0x43518E), Hex(0x161C3C)));
  p.Stroke(Grow(base, -0.6f), 1.2f,
           Linear({0, 48}, {0, 68}, WithAlpha(Hex(0xB4C2FF), 0.85f), WithAlpha(Hex(0xB4C2FF), 0.05f)));
  for (const float x : {22.0f, 74.0f}) {
    p.Glow(Circle({x, 58}, 2), 6, Palette::kCyan, 0.6f);
    p.Fill(Circle({x, 58}, 2.2f), Lighten(Palette::kCyan, 0.6f));
  }
  const Shape dome = Intersect(Circle({48, 50}, 27), HalfPlane({0, 49}, {96, 49}));
  p.Fill(dome, Radial({40, 32}, 34, Hex(0x51619F), Hex(0x182046)));
  p.Fill(Intersect(dome, Circle({38, 30}, 18)), WithAlpha(kWhite, 0.12f));
  p.Stroke(Grow(dome, -0.6f), 1.2f,
           Linear({0, 22}, {0, 49}, WithAlpha(Hex(0xC2CEFF), 0.85f), WithAlpha(Hex(0x8EA0FF), 0.3f)));
  Style::LightLine(p, lens, {48, 3}, 2.4f, Hex(0xBFE8FF), 0.75f);
  p.Glow(Circle(lens, 7), 20, Hex(0x9FDCFF), 0.55f);
  p.Fill(Circle(lens, 9), Hex(0x1A2A5A));
  p.Fill(Circle(lens, 7), Radial(lens + Vec2{-2, -2}, 9, kWhite, Hex(0x8FDCFF)));
}

// The flash at a launch, white so the game can tint it.
void DrawLaunchFlash(Canvas& canvas) {
  Painter p(canvas, 64);
  const Shape sparkle = Glyph::Place(Glyph::Sparkle(), {32, 32}, 28);
  p.Glow(Circle({32, 32}, 4), 26, kWhite, 0.6f);
  p.Glow(sparkle, 6, kWhite, 0.5f);
  p.Fill(sparkle, kWhite, 0.9f);
}

// An empty board slot: a faint ring with four ticks on the grid crossing.
void DrawSlot(Canvas& canvas) {
  Painter p(canvas, 160);
  const Vec2 c{80, 80};
  p.Fill(Circle(c, 50), Radial(c, 50, WithAlpha(Hex(0x8EA0FF), 0.02f), WithAlpha(Hex(0x8EA0FF), 0.08f)));
  p.Stroke(Ring(c, 50, 0), 2, WithAlpha(Hex(0xAAB8FF), 0.28f));
  std::vector<Shape> ticks;
  for (int i = 0; i < 4; ++i) {
    const Vec2 dir = FromAngle(Radians(90.0f * static_cast<float>(i)));
    ticks.push_back(Capsule(c + dir * 58, c + dir * 68, 1.6f));
  }
  p.Fill(Union(std::move(ticks)), WithAlpha(Hex(0xAAB8FF), 0.35f));
  p.Fill(Circle(c, 3.5f), WithAlpha(Hex(0xC8D2FF), 0.4f));
}

// A tray slot: a recess in the tray where a bought prop waits.
void DrawTraySlot(Canvas& canvas) {
  Painter p(canvas, 160);
  const Shape well = Box({80, 80}, {66, 66}, 26);
  p.Fill(well, Linear({0, 14}, {0, 146}, WithAlpha(Hex(0x03050C), 0.75f), WithAlpha(Hex(0x0A0F22), 0.7f)));
  p.InnerGlow(well, 14, kBlack, 0.45f);
  p.Stroke(Grow(well, 0.5f), 1.5f,
           Linear({0, 14}, {0, 146}, WithAlpha(Hex(0x2A3570), 0.5f), WithAlpha(Hex(0x7F92E6), 0.35f)));
}

// The tray under the bottom slots: a raised panel reaching almost to the picture's edges, as
// the tray is drawn only a hair wider than its outer slots.
void DrawTrayBackground(Canvas& canvas) {
  Painter p(canvas, 96);
  const Shape tray = Box({48, 48}, {46.5f, 46.5f}, 16);
  p.Fill(tray, Linear({0, 7}, {0, 89}, Hex(0x1A2250), Hex(0x0E1330)));
  p.InnerGlow(tray, 12, Hex(0x3344A0), 0.3f);
  p.Stroke(Grow(tray, -0.6f), 1.2f,
           Linear({0, 7}, {0, 89}, WithAlpha(Hex(0x8FA2F5), 0.8f), WithAlpha(Hex(0x3A4890), 0.6f)));
}

// Shown on props that can merge with the one being dragged: a bright ring around the tile,
// white so the game tints it with the prop's hue. Drawn at 1.2 times the prop's size.
void DrawMergeHighlight(Canvas& canvas) {
  Painter p(canvas, 192);
  const Shape ring = Box({96, 96}, {67, 67}, 29);
  p.Glow(Outline(ring, 2), 24, kWhite, 0.45f);
  p.Stroke(Grow(ring, 0.5f), 4, kWhite);
  for (const Vec2 at : {Vec2{38, 36}, Vec2{158, 150}}) {
    const Shape sparkle = Glyph::Place(Glyph::Sparkle(), at, 14);
    p.Glow(sparkle, 8, kWhite, 0.4f);
    p.Fill(sparkle, kWhite);
  }
}

void DrawFloatingNumberBack(Canvas& canvas) {
  Painter p(canvas, 64);
  const Shape pill = Box({32, 16}, {30, 13}, 13);
  p.Fill(pill, WithAlpha(Palette::kInk, 0.55f));
  p.Stroke(Grow(pill, -0.5f), 1, WithAlpha(kWhite, 0.14f));
}

}  // namespace

void AddBoardSprites(std::vector<SpriteDef>& out) {
  out.push_back({"Sprites/Board/BoardBackground", 288, 512, {}, true, DrawBackground});
  out.push_back({"Sprites/Board/Frame", 96, 96, {32, 32, 32, 32}, false, DrawFrame});
  out.push_back({"Sprites/Board/Cell", 96, 96, {}, false, DrawCell});
  out.push_back({"Sprites/Board/GridLine", 4, 4, {}, false, DrawGridLine});
  out.push_back({"Sprites/Board/Boundary", 4, 4, {}, false, DrawBoundary});
  out.push_back({"Sprites/Board/Beam", 32, 128, {}, false, DrawBeam});
  out.push_back({"Sprites/Board/BeamGlow", 64, 64, {}, false, DrawBeamGlow});
  out.push_back({"Sprites/Board/LightSource", 96, 96, {}, false, DrawLightSource});
  out.push_back({"Sprites/Board/LaunchFlash", 64, 64, {}, false, DrawLaunchFlash});
  out.push_back({"Sprites/Board/Slot", 160, 160, {}, false, DrawSlot});
  out.push_back({"Sprites/Board/TraySlot", 160, 160, {}, false, DrawTraySlot});
  out.push_back({"Sprites/Board/TrayBackground", 96, 96, {32, 32, 32, 32}, false, DrawTrayBackground});
  out.push_back({"Sprites/Board/MergeHighlight", 192, 192, {}, false, DrawMergeHighlight});
  out.push_back({"Sprites/Board/FloatingNumberBack", 64, 32, {16, 16, 15, 15}, false, DrawFloatingNumberBack});
}

}  // namespace Art
