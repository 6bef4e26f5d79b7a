/*
 * Registers the white icon sprites by pairing resource paths with glyph functions. Nothing is
 * drawn while the list is built: a definition's callback later builds the symbol in unit space,
 * places it on the canvas and hands it to Style::WhiteGlyph. Symbols combined from several glyphs
 * are composed in that same unit space, so they pass through WhiteIcon like plain ones.
 */
#include <string>

#include "tools/art/Glyphs.h"
#include "tools/art/SpriteDef.h"
#include "tools/art/Style.h"

namespace Art {

namespace {

constexpr Vec2 kCentre{48, 48};
// A unit symbol covers about 14 to 82 of the 96 units, which leaves a margin for the soft shadow.
constexpr float kRadius = 34;

// A white icon of 96 pixels: the symbol with a soft shadow, on nothing.
SpriteDef WhiteIcon(std::string path, Shape (*glyph)()) {
  // The callback captures just a function pointer by value, so the definition may outlive this
  // call.
  return {std::move(path), 96, 96, {}, false, [glyph](Canvas& canvas) {
            Painter p(canvas, 96);
            Style::WhiteGlyph(p, Glyph::Place(glyph(), kCentre, kRadius), kCentre, kRadius);
          }};
}

// An icon whose symbol is struck out with a slash, for the off state of a switch.
SpriteDef StruckIcon(std::string path, Shape (*glyph)()) {
  return {std::move(path), 96, 96, {}, false, [glyph](Canvas& canvas) {
            Painter p(canvas, 96);
            const Shape slash = Glyph::Place(Glyph::Slash(), kCentre, kRadius);
            // The gap is grown after placing, so 5 counts in icon units, not unit space. The slash
            // is joined again after the cut.
            const Shape struck = Union(Subtract(Glyph::Place(glyph(), kCentre, kRadius), Grow(slash, 5)), slash);
            Style::WhiteGlyph(p, struck, kCentre, kRadius);
          }};
}

Shape SoundOn() {
  // The same shift for both keeps the waves centred on the cone.
  return Union(Translate(Glyph::Speaker(), {-0.18f, 0}), Translate(Glyph::SpeakerWaves(), {-0.18f, 0}));
}
Shape SoundOff() { return Union(Translate(Glyph::Speaker(), {-0.3f, 0}), Art::Times({0.6f, 0}, 0.44f, 0.12f, 0.05f)); }
// A coin with a rising arrow: more income from every beam.
Shape CoinUp() {
  // This scale comes before the one in WhiteIcon: the coin's edge ends up at 0.96 x 0.8 x 34,
  // about 26 units from its centre.
  const Shape coin = Glyph::Place(Glyph::Coin(), {-0.16f, 0.16f}, 0.8f);
  const Shape arrow = Arrow({0.56f, -0.1f}, {0.56f, -1.0f}, 0.11f, 0.38f, 0.3f);
  return Union(Subtract(coin, Grow(arrow, 0.12f)), arrow);
}

// A prop with a plus: one more prop made.
Shape NewCube() {
  const Shape cube = Glyph::Place(Glyph::Cube(), {-0.14f, 0.12f}, 0.84f);
  const Shape plus = Art::Plus({0.64f, -0.62f}, 0.32f, 0.11f, 0.04f);
  return Union(Subtract(cube, Grow(plus, 0.12f)), plus);
}

}  // namespace

// Paths are also lookup keys: the preview finds pictures by exact spelling and silently skips a
// missing one, so a rename has to be made there too.
void AddIconSprites(std::vector<SpriteDef>& out) {
  out.push_back(WhiteIcon("Sprites/Mission/NewPropCount", NewCube));
  out.push_back(WhiteIcon("Sprites/Mission/MegreTimes", Glyph::Merge));
  out.push_back(WhiteIcon("Sprites/Mission/LaunchLightCount", Glyph::Launch));
  out.push_back(WhiteIcon("Sprites/Mission/GoldCount", Glyph::Coin));
  out.push_back(WhiteIcon("Sprites/Mission/ScatteLightTimes", Glyph::Fan));
  out.push_back(WhiteIcon("Sprites/Mission/ReflectLightTimes", Glyph::Reflect));
  out.push_back(WhiteIcon("Sprites/Mission/Level", Glyph::Flag));

  out.push_back(WhiteIcon("Sprites/Bots/MoveSpeed", Glyph::Bolt));
  out.push_back(WhiteIcon("Sprites/Bots/CreateSpeed", Glyph::Stopwatch));
  out.push_back(WhiteIcon("Sprites/Bots/BaseInCome", CoinUp));
  out.push_back(WhiteIcon("Sprites/Bots/FinalInCome", Glyph::Crown));

  out.push_back(WhiteIcon("Sprites/UI/IconSettings", Glyph::Gear));
  out.push_back(WhiteIcon("Sprites/UI/IconUpgrade", Glyph::DoubleChevron));
  out.push_back(WhiteIcon("Sprites/UI/IconMission", Glyph::Clipboard));
  out.push_back(WhiteIcon("Sprites/UI/IconHandBook", Glyph::Book));
  out.push_back(WhiteIcon("Sprites/UI/IconBots", Glyph::Robot));
  out.push_back(WhiteIcon("Sprites/UI/IconLevel", Glyph::MapPin));
  out.push_back(WhiteIcon("Sprites/UI/IconNewProp", Glyph::Cube));
  out.push_back(WhiteIcon("Sprites/UI/IconGift", Glyph::Gift));
  out.push_back(WhiteIcon("Sprites/UI/SoundOn", SoundOn));
  out.push_back(WhiteIcon("Sprites/UI/SoundOff", SoundOff));
  out.push_back(WhiteIcon("Sprites/UI/MusicOn", Glyph::Note));
  out.push_back(StruckIcon("Sprites/UI/MusicOff", Glyph::Note));
  out.push_back(WhiteIcon("Sprites/UI/Lock", Glyph::Lock));
}

}  // namespace Art
