#include <string>

#include "tools/art/Glyphs.h"
#include "tools/art/SpriteDef.h"
#include "tools/art/Style.h"

namespace Art {

namespace {

using Palette::ButtonColours;

// The pop-up window: dark glass with a cool rim.
void DrawPanel(Canvas& canvas) {
  Painter p(canvas, 96);
  Style::GlassPlate(p, Box({48, 48}, {41, 41}, 20), 7, 89, Hex(0x5A6CD8), 0.32f);
}

// The title bar of a pop-up, with a lit diamond at each end.
void DrawPanelHeader(Canvas& canvas) {
  Painter p(canvas, 128);
  const Shape bar = Box({64, 28}, {59, 21}, 18);
  p.Shadow(bar, {0, 2}, 3, 0.5f);
  p.Fill(bar, Linear({0, 7}, {0, 49}, Hex(0x8A72FF), Hex(0x4A35D4)));
  p.Fill(Intersect(Grow(bar, -3), HalfPlane({0, 27}, {128, 27})),
         Linear({0, 7}, {0, 27}, WithAlpha(kWhite, 0.3f), WithAlpha(kWhite, 0.05f)));
  p.Stroke(Grow(bar, -0.7f), 1.4f,
           Linear({0, 7}, {0, 49}, WithAlpha(Hex(0xD9D0FF), 0.9f), WithAlpha(Hex(0x4A35D4), 0)));
  for (const float x : {20.0f, 108.0f}) {
    const Shape diamond = RegularPolygon({x, 28}, 5, 4);
    p.Glow(diamond, 6, Palette::kCyan, 0.5f);
    p.Fill(diamond, Lighten(Palette::kCyan, 0.7f));
  }
}

SpriteDef Button(std::string path, const ButtonColours& colours, float press) {
  return {std::move(path), 96, 80, {28, 28, 30, 34}, false, [colours, press](Canvas& canvas) {
            Painter p(canvas, 96);
            Style::ButtonFace(p, {48, 36}, {42, 30}, 18, 7, colours, press);
          }};
}

// The round close button: a red face with a white cross.
void DrawClose(Canvas& canvas) {
  Painter p(canvas, 96);
  Style::ButtonFace(p, {48, 44}, {36, 36}, 36, 5, Palette::kRedButton, 0);
  Style::WhiteGlyph(p, Art::Times({48, 44}, 17, 4.8f, 2), {48, 44}, 17);
}

// A main-screen button: a round night-blue face; the icon is laid on it.
void DrawRoundButton(Canvas& canvas) {
  Painter p(canvas, 112);
  p.Glow(Circle({56, 54}, 44), 8, Hex(0x5A78FF), 0.25f);
  Style::ButtonFace(p, {56, 52}, {44, 44}, 44, 6, Palette::kNightButton, 0);
}

// The alert dot on a button: red with a white rim.
void DrawRedDot(Canvas& canvas) {
  Painter p(canvas, 48);
  const Shape dot = Circle({24, 23}, 16);
  p.Shadow(dot, {0, 2}, 2.5f, 0.5f);
  p.Glow(dot, 7, Palette::kAlert, 0.35f);
  p.Fill(dot, kWhite);
  const Shape inner = Circle({24, 23}, 13);
  p.Fill(inner, Radial({21, 18}, 16, Hex(0xFF8595), Hex(0xD91C3A)));
  p.Fill(Intersect(inner, Circle({20, 14}, 9)), WithAlpha(kWhite, 0.35f));
}

// The gold coin: a rim, a face with an engraved star and a sheen.
void DrawGold(Canvas& canvas) {
  Painter p(canvas, 96);
  const Vec2 c{48, 48};
  const Shape coin = Circle(c, 38);
  p.Shadow(coin, {0, 3}, 4, 0.5f);
  p.Glow(coin, 10, Palette::kCoinMid, 0.2f);
  p.Fill(coin, Linear({0, 10}, {0, 86}, Hex(0xFFE27A), Palette::kCoinDark));
  const Shape face = Circle(c, 31);
  p.Fill(face, Radial({40, 36}, 44, Hex(0xFFEB94), Hex(0xF0A224)));
  p.Stroke(Ring(c, 27, 0), 1.6f, WithAlpha(Palette::kCoinDark, 0.55f));
  const Shape star = Star(c + Vec2{0, 1}, 16, 7.5f, 5);
  p.Fill(Translate(star, {0, 1.6f}), WithAlpha(Hex(0xA35E08), 0.8f));
  p.Fill(star, Linear({0, 32}, {0, 64}, Hex(0xFFF6C8), Hex(0xFFD35A)));
  p.Fill(Intersect(face, Circle({34, 28}, 26)), WithAlpha(kWhite, 0.22f));
  const Shape sparkle = Glyph::Place(Glyph::Sparkle(), {70, 24}, 9);
  p.Glow(sparkle, 5, kWhite, 0.5f);
  p.Fill(sparkle, kWhite);
}

// The track of a progress bar: a dark inset pill.
void DrawProgressBack(Canvas& canvas) {
  Painter p(canvas, 64);
  const Shape track = Box({32, 16}, {30, 13}, 13);
  p.Fill(track, WithAlpha(Hex(0x050812), 0.92f));
  p.InnerGlow(track, 6, kBlack, 0.6f);
  p.Stroke(Grow(track, 0.3f), 1.2f, Linear({0, 3}, {0, 29}, WithAlpha(kWhite, 0.02f), WithAlpha(kWhite, 0.2f)));
}

// The fill of a progress bar, white so the game tints it; it sits inside the track's rectangle.
void DrawProgressFill(Canvas& canvas) {
  Painter p(canvas, 64);
  const Shape bar = Box({32, 16}, {27, 9.5f}, 9.5f);
  p.Fill(bar, Linear({0, 6}, {0, 26}, kWhite, Hex(0xC2CBE8)));
  p.Fill(Intersect(Grow(bar, -2), HalfPlane({0, 15}, {64, 15})), WithAlpha(kWhite, 0.6f));
  p.InnerGlow(bar, 4, Hex(0x8C97BC), 0.35f);
}

void DrawToggle(Canvas& canvas, bool on) {
  Painter p(canvas, 128);
  const Shape track = Box({64, 32}, {56, 24}, 24);
  if (on) {
    p.Glow(track, 8, Hex(0x4BE27A), 0.3f);
    p.Fill(track, Linear({0, 8}, {0, 56}, Hex(0x2FB85E), Hex(0x5BEA86)));
  } else {
    p.Fill(track, Linear({0, 8}, {0, 56}, Hex(0x10152E), Hex(0x222A52)));
  }
  p.InnerGlow(track, 8, kBlack, 0.35f);
  p.Stroke(Grow(track, -0.6f), 1.2f, WithAlpha(on ? Hex(0xB8FFD0) : Hex(0x5A68B0), 0.6f));
  const Vec2 knobAt{on ? 96.0f : 32.0f, 32};
  const Shape knob = Circle(knobAt, 19);
  p.Shadow(knob, {0, 2.5f}, 3, 0.5f);
  p.Fill(knob, Linear({0, 13}, {0, 51}, kWhite, on ? Hex(0xD8F5E2) : Hex(0xAEB6D4)));
  p.Stroke(Grow(knob, -0.6f), 1.2f, WithAlpha(kWhite, 0.8f));
}

// A tab: rounded on top, flat at the bottom where it meets its page.
void DrawTab(Canvas& canvas, bool active) {
  Painter p(canvas, 96);
  const Shape tab = Intersect(Box({48, 40}, {44, 34}, 18), HalfPlane({0, 64}, {96, 64}));
  if (active) {
    p.Fill(tab, Linear({0, 6}, {0, 64}, Hex(0x6E86FF), Hex(0x3346C8)));
    p.Fill(Capsule({24, 9}, {72, 9}, 1.4f), Lighten(Palette::kCyan, 0.6f));
    p.Glow(Capsule({24, 9}, {72, 9}, 1.4f), 7, Palette::kCyan, 0.4f);
  } else {
    p.Fill(tab, Linear({0, 6}, {0, 64}, Hex(0x1E2655), Hex(0x151B40)));
  }
  p.Stroke(Grow(tab, -0.6f), 1.2f, WithAlpha(active ? Hex(0xC9D3FF) : Hex(0x4A5898), 0.7f));
}

// The background of one row in a list (missions, upgrades, bots, handbook).
void DrawRow(Canvas& canvas) {
  Painter p(canvas, 96);
  const Shape row = Box({48, 48}, {44, 44}, 16);
  p.Fill(row, Linear({0, 4}, {0, 92}, WithAlpha(Hex(0x222C60), 0.92f), WithAlpha(Hex(0x151B40), 0.92f)));
  p.Fill(Intersect(row, HalfPlane({0, 30}, {96, 30})),
         Linear({0, 4}, {0, 30}, WithAlpha(kWhite, 0.07f), WithAlpha(kWhite, 0)));
  p.Stroke(Grow(row, -0.6f), 1.2f,
           Linear({0, 4}, {0, 92}, WithAlpha(Hex(0x8696E8), 0.6f), WithAlpha(Hex(0x3A4890), 0.5f)));
}

// The back of a mission icon, white so the game tints it with the mission's colour.
void DrawIconBack(Canvas& canvas) {
  Painter p(canvas, 96);
  const Shape back = Box({48, 47}, {40, 40}, 22);
  p.Shadow(back, {0, 3}, 3.5f, 0.5f);
  p.Fill(back, Linear({0, 7}, {0, 87}, kWhite, Hex(0xB4BEDC)));
  p.Fill(Intersect(Grow(back, -3), HalfPlane({0, 40}, {96, 40})), WithAlpha(kWhite, 0.35f));
  p.InnerGlow(back, 8, Hex(0x6A769C), 0.4f);
}

// A position of the level ring that is open: a lit node around a dark well that holds the
// level's number, with a small star on its upper rim.
void DrawLevelNode(Canvas& canvas) {
  Painter p(canvas, 128);
  const Vec2 c{64, 64};
  const Shape node = Circle(c, 40);
  p.Glow(node, 22, Palette::kCyan, 0.4f);
  p.Fill(node, Radial({56, 52}, 52, Hex(0x8FEBFF), Hex(0x1B64C8)));
  p.Fill(Intersect(node, Circle({52, 40}, 30)), WithAlpha(kWhite, 0.22f));
  p.Stroke(Grow(node, -1.2f), 3, kWhite, 0.9f);
  const Shape well = Circle(c, 28);
  p.Fill(well, Radial({62, 58}, 32, Hex(0x1D4397), Hex(0x0B1A4A)));
  p.InnerGlow(well, 6, kBlack, 0.35f);
  p.Stroke(well, 1.6f, kWhite, 0.55f);
  const Vec2 starAt{64, 25};
  Style::WhiteGlyph(p, Glyph::Place(Glyph::StarBadge(), starAt, 11), starAt, 11);
}

// A position of the level ring that is still closed: a dark, unlit node.
void DrawLevelNodeLocked(Canvas& canvas) {
  Painter p(canvas, 128);
  const Vec2 c{64, 64};
  const Shape node = Circle(c, 40);
  p.Shadow(node, {0, 3}, 4, 0.5f);
  p.Fill(node, Radial({58, 54}, 50, Hex(0x2A336A), Hex(0x0E1330)));
  p.InnerGlow(node, 10, kBlack, 0.4f);
  p.Stroke(Grow(node, -1), 2.5f, WithAlpha(Hex(0x5A68B0), 0.8f));
  p.Stroke(Ring(c, 28, 0), 1.2f, WithAlpha(Hex(0x5A68B0), 0.35f));
}

// A path segment of the level ring, lit; sliced along its length.
void DrawLevelSegment(Canvas& canvas) {
  Painter p(canvas, 48);
  const Shape bar = Box({24, 12}, {16, 4.5f}, 4.5f);
  p.Glow(bar, 7, Palette::kCyan, 0.45f);
  p.Fill(bar, Linear({0, 7}, {0, 17}, Lighten(Palette::kCyan, 0.8f), Lighten(Palette::kCyan, 0.3f)));
}

// The floating message's background: a dark translucent pill.
void DrawTipBack(Canvas& canvas) {
  Painter p(canvas, 96);
  const Shape pill = Box({48, 28}, {44, 23}, 23);
  p.Shadow(pill, {0, 2}, 3, 0.4f);
  p.Fill(pill, Linear({0, 5}, {0, 51}, WithAlpha(Hex(0x18204A), 0.9f), WithAlpha(Hex(0x0A0E22), 0.9f)));
  p.Stroke(Grow(pill, -0.6f), 1.2f,
           Linear({0, 5}, {0, 51}, WithAlpha(Hex(0xA8B6FF), 0.55f), WithAlpha(Hex(0xA8B6FF), 0.12f)));
}

// The waiting spinner: a comet running round a circle (the game turns it).
void DrawLoading(Canvas& canvas) {
  Painter p(canvas, 96);
  const Vec2 c{48, 48};
  const float head = Radians(-90);
  p.Stroke(Ring(c, 32, 0), 6, WithAlpha(Hex(0x3A4890), 0.35f));
  const Paint tail = Conic(c, head, {{0, WithAlpha(Palette::kCyan, 0)}, {1, Lighten(Palette::kCyan, 0.3f)}});
  p.Fill(Arc(c, 32, 3.5f, head + Radians(40), head + Radians(359)), tail);
  const Vec2 tip = c + FromAngle(head) * 32;
  p.Glow(Circle(tip, 5), 12, Palette::kCyan, 0.6f);
  p.Fill(Circle(tip, 5), kWhite);
}

void DrawCheck(Canvas& canvas) {
  Painter p(canvas, 96);
  Style::NeonGlyph(p, Glyph::Place(Glyph::Check(), {48, 48}, 32), {48, 48}, 32, Hex(0x4BE27A));
}

void DrawCheckBox(Canvas& canvas) {
  Painter p(canvas, 96);
  const Shape box = Box({48, 48}, {34, 34}, 12);
  p.Fill(box, WithAlpha(Hex(0x080B1C), 0.92f));
  p.InnerGlow(box, 8, kBlack, 0.5f);
  p.Stroke(Grow(box, -1.2f), 2.5f,
           Linear({0, 14}, {0, 82}, WithAlpha(Hex(0xA8B6FF), 0.8f), WithAlpha(Hex(0x5A68B0), 0.6f)));
}

// Behind a pop-up: the screen dimmed.
void DrawDim(Canvas& canvas) { canvas.Clear(WithAlpha(Hex(0x03040A), 0.72f)); }

// Shown once the game is completed: a golden star in a burst of rays.
void DrawFinalLight(Canvas& canvas) {
  Painter p(canvas, 192);
  const Vec2 c{96, 96};
  std::vector<Shape> rays;
  for (int i = 0; i < 12; ++i) {
    const float angle = Radians(15.0f + 30.0f * static_cast<float>(i));
    rays.push_back(Taper(c, c + FromAngle(angle) * (i % 2 == 0 ? 90.0f : 70.0f), 8, 1));
  }
  p.Fill(Union(std::move(rays)), Radial(c, 90, WithAlpha(Hex(0xFFF8D8), 0.7f), WithAlpha(Hex(0xFFF0B0), 0)));
  p.Glow(Circle(c, 36), 48, Hex(0xFFE58A), 0.4f);
  const Shape star = Grow(Star(c + Vec2{0, 3}, 44, 20, 5), 2);
  p.Fill(star, Linear({0, 50}, {0, 140}, Hex(0xFFFBE6), Hex(0xFFC93A)));
  p.Fill(Intersect(star, HalfPlane(c + Vec2{-1, 1}, c + Vec2{1, -1})), kWhite, 0.3f);
  p.Stroke(Grow(star, -1), 2.5f, WithAlpha(kWhite, 0.9f));
}

}  // namespace

void AddUiSprites(std::vector<SpriteDef>& out) {
  out.push_back({"Sprites/UI/Panel", 96, 96, {32, 32, 32, 32}, false, DrawPanel});
  out.push_back({"Sprites/UI/PanelHeader", 128, 56, {36, 36, 26, 26}, false, DrawPanelHeader});
  out.push_back(Button("Sprites/UI/Button", Palette::kBlueButton, 0));
  out.push_back(Button("Sprites/UI/ButtonPressed", Palette::kBlueButton, 0.7f));
  out.push_back(Button("Sprites/UI/ButtonDisabled", Palette::kGreyButton, 0));
  out.push_back(Button("Sprites/UI/ButtonGreen", Palette::kGreenButton, 0));
  out.push_back(Button("Sprites/UI/ButtonGold", Palette::kGoldButton, 0));
  out.push_back({"Sprites/UI/Close", 96, 96, {}, false, DrawClose});
  out.push_back({"Sprites/UI/RoundButton", 112, 112, {}, false, DrawRoundButton});
  out.push_back({"Sprites/UI/RedDot", 48, 48, {}, false, DrawRedDot});
  out.push_back({"Sprites/UI/Gold", 96, 96, {}, false, DrawGold});
  out.push_back({"Sprites/UI/ProgressBack", 64, 32, {16, 16, 15, 15}, false, DrawProgressBack});
  out.push_back({"Sprites/UI/ProgressFill", 64, 32, {16, 16, 15, 15}, false, DrawProgressFill});
  out.push_back({"Sprites/UI/ToggleOn", 128, 64, {}, false, [](Canvas& c) { DrawToggle(c, true); }});
  out.push_back({"Sprites/UI/ToggleOff", 128, 64, {}, false, [](Canvas& c) { DrawToggle(c, false); }});
  out.push_back({"Sprites/UI/Tab", 96, 64, {26, 26, 26, 8}, false, [](Canvas& c) { DrawTab(c, false); }});
  out.push_back({"Sprites/UI/TabActive", 96, 64, {26, 26, 26, 8}, false, [](Canvas& c) { DrawTab(c, true); }});
  out.push_back({"Sprites/UI/Row", 96, 96, {28, 28, 28, 28}, false, DrawRow});
  out.push_back({"Sprites/UI/IconBack", 96, 96, {}, false, DrawIconBack});
  out.push_back({"Sprites/UI/LevelNode", 128, 128, {}, false, DrawLevelNode});
  out.push_back({"Sprites/UI/LevelNodeLocked", 128, 128, {}, false, DrawLevelNodeLocked});
  out.push_back({"Sprites/UI/LevelSegment", 48, 24, {14, 14, 11, 11}, false, DrawLevelSegment});
  out.push_back({"Sprites/UI/TipBack", 96, 56, {30, 30, 27, 27}, false, DrawTipBack});
  out.push_back({"Sprites/UI/Loading", 96, 96, {}, false, DrawLoading});
  out.push_back({"Sprites/UI/Check", 96, 96, {}, false, DrawCheck});
  out.push_back({"Sprites/UI/CheckBox", 96, 96, {}, false, DrawCheckBox});
  out.push_back({"Sprites/UI/Dim", 16, 16, {}, false, DrawDim});
  out.push_back({"Sprites/UI/FinalLight", 192, 192, {}, false, DrawFinalLight});
}

}  // namespace Art
