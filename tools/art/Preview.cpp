/*
 * Composes mock-up screens from rendered sprites. RenderAll turns the definitions into pictures
 * keyed by path, and ComposePreview draws the same board and HUD on three canvases, adds a pop-up
 * to the second and third, and sets them side by side. All drawing goes through Stage, which looks
 * a picture up, tints it and fits it to the wanted size. Later calls cover earlier ones, so the
 * order of the calls is the layering.
 */
#include "tools/art/Preview.h"

#include <cmath>

#include "tools/art/Palette.h"
#include "tools/art/Resample.h"

namespace Art {

namespace {

// Many positions below are plain numbers laid out for 540 x 960, such as 270 for the middle, so a
// new size means moving those too.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Draws sprites by path into the mock-up; a path the set lacks is skipped.
class Stage {
 public:
  Stage(Canvas& canvas_, const RenderedSet& rendered_) : canvas(canvas_), rendered(rendered_) {}

  // Centred on (cx, cy) at w × h, tinted; nine-slice pictures are sliced.
  void Put(const std::string& name, float cx, float cy, float w, float h, Rgba tint = kWhite) {
    const auto found = rendered.find("Sprites/" + name);
    if (found == rendered.end()) return;
    // A size is rounded to whole pixels and kept at 1 or more, so that a thin line does not
    // vanish.
    const int iw = std::max(1, static_cast<int>(std::lround(w))), ih = std::max(1, static_cast<int>(std::lround(h)));
    // The centre becomes a top left corner: 412 wide around 270 starts at 64.
    const int x = static_cast<int>(std::lround(cx - w / 2)), y = static_cast<int>(std::lround(cy - h / 2));
    const Canvas& picture = found->second.picture;
    // White means no tint, so the picture is used as it is.
    const Canvas source = tint == kWhite ? picture : Tinted(picture, tint);
    if (found->second.border.IsZero()) {
      canvas.Draw(Resize(source, iw, ih), x, y);
      return;
    }
    // The border goes along with the full target size, so the slicing replaces the plain resize
    // above.
    DrawNineSlice(canvas, source, found->second.border, x, y, iw, ih);
  }
  void PutSquare(const std::string& name, float cx, float cy, float size, Rgba tint = kWhite) {
    Put(name, cx, cy, size, size, tint);
  }

 private:
  Canvas& canvas;
  const RenderedSet& rendered;
};

// Runs parallel to kKinds: one index picks both the hue and the picture of a prop, so the two
// lists must keep the same order and length.
constexpr Rgba kHues[] = {Palette::kCyan, Palette::kMagenta, Palette::kLime, Palette::kAmber, Palette::kViolet};
const char* const kKinds[] = {"Add", "Multi", "AddMulti", "ReduceMulti", "Scatte"};

// The board as the game lays it out: 6 × 6 cells of side c, the top edge at `top`, props on
// the 5 × 5 inner crossings, light sources on the bottom edge, the tray 1.8 cells below it.
void DrawBoard(Stage& s, float c, float top) {
  // With c = 64 and top = 160 the board spans x from 78 to 462 and ends at y = 544.
  const float left = kWidth / 2.0f - 3 * c, bottom = top + 6 * c;
  s.Put("Board/Frame", kWidth / 2.0f, top + 3 * c, 6 * c + 28, 6 * c + 28);
  for (int i = 1; i < 6; ++i) {
    s.Put("Board/GridLine", kWidth / 2.0f, top + c * static_cast<float>(i), 6 * c, 3);
    s.Put("Board/GridLine", left + c * static_cast<float>(i), top + 3 * c, 3, 6 * c);
  }
  s.Put("Board/Boundary", kWidth / 2.0f, top, 6 * c, 4);
  s.Put("Board/Boundary", kWidth / 2.0f, bottom, 6 * c, 4);
  s.Put("Board/Boundary", left, top + 3 * c, 4, 6 * c);
  s.Put("Board/Boundary", left + 6 * c, top + 3 * c, 4, 6 * c);
  // The entries index kKinds and kHues, and -1 is an empty crossing. Row 0 is the top row.
  const int placed[5][5] = {
      {-1, 0, -1, 4, -1}, {1, -1, 2, -1, -1}, {-1, 3, -1, 0, 1}, {2, -1, 4, -1, -1}, {-1, 0, -1, 1, 3}};
  // Beams flying up the lines, in the colour of the last prop they passed.
  for (int col = 0; col < 5; ++col) {
    for (int k = 0; k < 3; ++k) {
      const float x = left + c * static_cast<float>(col + 1),
                  y = bottom - c * (0.6f + 1.7f * static_cast<float>(k) + 0.3f * static_cast<float>(col));
      // The height above the bottom edge in whole cells picks the row, counted from below, hence 4
      // - row in the lookup. In column 2 the first beam is 1.2 cells up and reads placed[3][2],
      // which is 4 and so violet. In column 4 the last one is 5.2 cells up; without the clamp it
      // would read row -1.
      const int row = std::clamp(static_cast<int>((bottom - y) / c), 0, 4);
      const int last = placed[4 - row][col];
      const Rgba hue = last >= 0 ? kHues[last] : Palette::kFrost;
      s.PutSquare("Board/BeamGlow", x, y, c * 0.7f, hue);
      s.Put("Board/Beam", x, y, c * 0.2f, c * 0.5f, hue);
    }
  }
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 5; ++col) {
      const float x = left + c * static_cast<float>(col + 1), y = top + c * static_cast<float>(row + 1);
      const int kind = placed[row][col];
      if (kind < 0) {
        s.PutSquare("Board/Slot", x, y, c * 0.9f);
        continue;
      }
      // The highlight is larger than the prop and drawn first, so it shows as a rim around it.
      if (kind == 0) s.PutSquare("Board/MergeHighlight", x, y, c * 0.81f * 1.2f, kHues[kind]);
      s.PutSquare(std::string("Prop/") + kKinds[kind], x, y, c * 0.81f, kHues[kind]);
    }
  }
  for (int i = 0; i < 5; ++i) {
    if (i == 2 || i == 1 || i == 3)
      s.PutSquare("Board/LightSource", left + c * static_cast<float>(i + 1), bottom, c * 0.8f);
  }
  s.PutSquare("Board/LaunchFlash", left + 3 * c, bottom - c * 0.12f, c * 0.6f);
  const float trayY = bottom + 1.8f * c;
  s.Put("Board/TrayBackground", kWidth / 2.0f, trayY, 6 * c + 10, 3 * c + 10);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 6; ++col) {
      // Six columns centred on the canvas put the first one 2.5 cells left of the middle.
      const float x = kWidth / 2.0f - 2.5f * c + c * static_cast<float>(col),
                  y = trayY - c + c * static_cast<float>(row);
      s.PutSquare("Board/TraySlot", x, y, c * 0.9f);
      const int index = row * 6 + col;
      // Fills slots 1, 5, 6, 9, 13 and 17 of the 18. Slots 1 and 6 both give index 1 modulo 5, so
      // the tray shows two props of the same kind.
      if (index % 4 == 1 || index == 6)
        s.PutSquare(std::string("Prop/") + kKinds[index % 5], x, y, c * 0.81f, kHues[index % 5]);
    }
  }
}

void DrawHud(Stage& s) {
  s.Put("UI/TipBack", 150, 52, 210, 52);
  s.PutSquare("UI/Gold", 62, 52, 58);
  s.Put("UI/TipBack", 410, 52, 170, 52);
  s.PutSquare("UI/IconLevel", 352, 52, 36);
  const char* icons[] = {"IconSettings", "IconUpgrade", "IconMission", "IconHandBook", "IconBots", "IconLevel"};
  for (int i = 0; i < 6; ++i) {
    // The last button lands on 52 + 5 x 87.2 = 488, as far from the right edge as the first is
    // from the left.
    const float x = 52 + 87.2f * static_cast<float>(i);
    s.PutSquare("UI/RoundButton", x, 906, 76);
    s.PutSquare(std::string("UI/") + icons[i], x, 902, 40);
  }
  // The dots reuse the button spacing with the indices 2 and 4, the mission and bots buttons; they
  // have to follow if the icon order changes.
  s.PutSquare("UI/RedDot", 52 + 87.2f * 2 + 26, 906 - 28, 22);
  s.PutSquare("UI/RedDot", 52 + 87.2f * 4 + 26, 906 - 28, 22);
  s.Put("UI/ButtonGreen", 270, 816, 250, 62);
  s.PutSquare("UI/IconNewProp", 190, 811, 36);
  s.PutSquare("UI/Gold", 246, 812, 28);
  s.Put("UI/TipBack", 270, 128, 260, 40);
}

// A pop-up over the dimmed main screen: the mission list.
void DrawMissionPopup(Stage& s) {
  s.Put("UI/Dim", kWidth / 2.0f, kHeight / 2.0f, kWidth, kHeight);
  s.Put("UI/Panel", 270, 470, 480, 640);
  s.Put("UI/PanelHeader", 270, 170, 300, 60);
  s.PutSquare("UI/Close", 486, 172, 60);
  const char* missions[] = {"NewPropCount", "MegreTimes", "GoldCount", "ReflectLightTimes", "Level"};
  const Rgba colours[] = {Palette::kCyan, Palette::kMagenta, Palette::kGold, Palette::kAmber, Palette::kViolet};
  for (int i = 0; i < 5; ++i) {
    const float y = 250 + 104 * static_cast<float>(i);
    s.Put("UI/Row", 270, y, 440, 94);
    s.PutSquare("UI/IconBack", 84, y, 70, colours[i]);
    s.PutSquare(std::string("Mission/") + missions[i], 84, y, 50);
    s.Put("UI/ProgressBack", 246, y + 18, 210, 28);
    const float fill = 0.25f + 0.17f * static_cast<float>(i);
    // Put takes a centre, so it has to move with the width for the left end to stay at 141, where
    // the bar's background starts. At fill 0.25 the bar is 52.5 wide and centred on 167.25.
    s.Put("UI/ProgressFill", 141 + 105 * fill, y + 18, 210 * fill, 28, colours[i]);
    // Row 2 shows a gold button with a red dot and row 4 a disabled one, so one picture covers
    // three button states.
    s.Put(i == 2 ? "UI/ButtonGold" : (i == 4 ? "UI/ButtonDisabled" : "UI/ButtonGreen"), 424, y, 104, 56);
    if (i == 2) s.PutSquare("UI/RedDot", 468, y - 24, 22);
  }
  s.Put("UI/TipBack", 270, 820, 300, 48);
}

// The level ring and the settings switches.
void DrawLevelPopup(Stage& s) {
  s.Put("UI/Dim", kWidth / 2.0f, kHeight / 2.0f, kWidth, kHeight);
  s.Put("UI/Panel", 270, 430, 480, 700);
  s.Put("UI/PanelHeader", 270, 100, 300, 60);
  s.PutSquare("UI/Close", 486, 102, 60);
  const Vec2 centre{270, 330};
  const int open[10] = {1, 1, 1, 0, 1, 0, 0, 0, 0, 0};
  Vec2 at[10];
  // Maps a place on the ring, clockwise from the top, to a level index: odd levels run down the
  // right side, even ones down the left, and 9 sits at the bottom.
  const int order[10] = {0, 1, 3, 5, 7, 9, 8, 6, 4, 2};
  for (int k = 0; k < 10; ++k) at[order[k]] = centre + FromAngle(Radians(-90.0f + 36.0f * static_cast<float>(k))) * 150;
  for (int k = 0; k < 10; ++k) {
    const int a = order[k], b = order[(k + 1) % 10];
    // A segment goes where an open level borders a closed one. With this table that is twice:
    // between 1 and 3 and between 4 and 6. The modulo above lets the last place meet the first.
    if (open[a] != open[b]) {
      const Vec2 mid = (at[a] + at[b]) * 0.5f;
      s.Put("UI/LevelSegment", mid.x, mid.y, 70, 20);
    }
  }
  for (int i = 0; i < 10; ++i) {
    s.PutSquare(open[i] ? "UI/LevelNode" : "UI/LevelNodeLocked", at[i].x, at[i].y, 76);
    // Levels 3 and 6 are the closed ones next to the open run, and they alone get the lock.
    if (!open[i] && (i == 3 || i == 6)) s.PutSquare("UI/Lock", at[i].x, at[i].y - 2, 34);
  }
  s.PutSquare("UI/FinalLight", centre.x, centre.y, 130);
  const char* switches[] = {"SoundOn", "MusicOff", "Check", "Check"};
  for (int i = 0; i < 4; ++i) {
    const float y = 560 + 64 * static_cast<float>(i);
    s.Put("UI/Row", 270, y, 440, 56);
    // The first two rows show their own icon; the other two show an empty box with the tick drawn
    // over it.
    s.PutSquare(i < 2 ? std::string("UI/") + switches[i] : "UI/CheckBox", 90, y, 40);
    if (i >= 2) s.PutSquare("UI/Check", 90, y, 36);
    s.Put(i == 1 ? "UI/ToggleOff" : "UI/ToggleOn", 420, y, 84, 42);
  }
  s.PutSquare("UI/Loading", 130, 842, 44);
  s.Put("UI/Button", 330, 842, 200, 60);
  s.PutSquare("UI/IconGift", 262, 838, 34);
}

}  // namespace

RenderedSet RenderAll(const std::vector<SpriteDef>& sprites) {
  RenderedSet rendered;
  // The border is kept beside the picture because Stage needs it to decide between resizing and
  // slicing.
  for (const SpriteDef& sprite : sprites) rendered.emplace(sprite.path, RenderedSprite{Render(sprite), sprite.border});
  return rendered;
}

Canvas ComposePreview(const RenderedSet& rendered) {
  constexpr int kGap = 24;
  // Three screens and two gaps make 1668 pixels, with the screens starting at x = 0, 564 and 1128.
  Canvas all(3 * kWidth + 2 * kGap, kHeight);
  for (int screen = 0; screen < 3; ++screen) {
    // A fresh canvas for each screen keeps one pop-up from showing under the next.
    Canvas canvas(kWidth, kHeight);
    canvas.Clear(Palette::kInk);
    Stage s(canvas, rendered);
    s.Put("Board/BoardBackground", kWidth / 2.0f, kHeight / 2.0f, kWidth, kHeight);
    DrawBoard(s, 64, 160);
    DrawHud(s);
    if (screen == 1) DrawMissionPopup(s);
    if (screen == 2) DrawLevelPopup(s);
    all.Draw(canvas, screen * (kWidth + kGap), 0);
  }
  return all;
}

}  // namespace Art
