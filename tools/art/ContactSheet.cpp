/*
 * Composes one large picture for looking over the sprites: the whole set in a grid, then the
 * tintable ones in colour, a strip of small copies and a preview. ComposeSheet renders the set
 * once, and the parts take their pictures from that result. The heights are worked out before the
 * sheet is made, because a canvas drops what falls outside it.
 */
#include "tools/art/ContactSheet.h"

#include <cmath>

#include "tools/art/Palette.h"
#include "tools/art/Preview.h"
#include "tools/art/Resample.h"

namespace Art {

namespace {

constexpr int kCell = 144;
constexpr int kBox = 128;
constexpr int kColumns = 12;

// Draws a picture centred in the cell at (x, y), shrunk to fit when it is larger.
void PlaceInCell(Canvas& sheet, const Canvas& picture, int x, int y) {
  // Capped at 1, so small pictures keep their size: 64 by 64 is copied as it is, while 288 by 512
  // gets 0.25 and becomes 72 by 128. The lower limit of 1 on each side keeps a very thin picture
  // from rounding away.
  const float fit =
      std::min(1.0f, static_cast<float>(kBox) / static_cast<float>(std::max(picture.Width(), picture.Height())));
  const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture.Width()) * fit)));
  const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture.Height()) * fit)));
  const Canvas shown = fit < 1 ? Resize(picture, w, h) : picture;
  sheet.Draw(shown, x + (kCell - w) / 2, y + (kCell - h) / 2);
}

void PlaceSprite(Canvas& sheet, const SpriteDef& sprite, const Canvas& picture, int x, int y) {
  if (sprite.border.IsZero()) {
    PlaceInCell(sheet, picture, x, y);
    return;
  }
  // A nine-slice sprite is stretched to the full 128 pixels in width, with its own height held
  // between 12 and 128: 96 by 96 becomes 128 by 96.
  const int h = std::min(kBox, std::max(picture.Height(), 12));
  DrawNineSlice(sheet, picture, sprite.border, x + (kCell - kBox) / 2, y + (kCell - h) / 2, kBox, h);
}

void CellBackground(Canvas& sheet, int x, int y) {
  for (int j = 4; j < kCell - 4; ++j) {
    for (int i = 4; i < kCell - 4; ++i) sheet.Put(x + i, y + j, Premultiply(Hex(0x141A30)));
  }
}

struct TintedPicture {
  std::string path;
  Rgba tint;
};

// How the game colours its tintable pictures: each prop, beam and highlight in its type's hue,
// bots in their own tints, bars in a mission colour.
std::vector<TintedPicture> TintedPictures() {
  const Rgba hues[] = {Palette::kCyan, Palette::kMagenta, Palette::kLime, Palette::kAmber, Palette::kViolet};
  // Paired with the hues by position, so both arrays must keep the same order.
  const char* kinds[] = {"Add", "Multi", "AddMulti", "ReduceMulti", "Scatte"};
  std::vector<TintedPicture> list;
  for (int i = 0; i < 5; ++i) list.push_back({std::string("Sprites/Prop/") + kinds[i], hues[i]});
  for (int i = 0; i < 5; ++i) list.push_back({std::string("Sprites/HandBook/") + kinds[i], hues[i]});
  for (const Rgba& hue : hues) list.push_back({"Sprites/Board/Beam", hue});
  for (const Rgba& hue : hues) list.push_back({"Sprites/Board/MergeHighlight", hue});
  list.push_back({"Sprites/Bots/MoveSpeed", Palette::kSkyBlue});
  list.push_back({"Sprites/Bots/CreateSpeed", Palette::kMint});
  list.push_back({"Sprites/Bots/BaseInCome", Palette::kGold});
  list.push_back({"Sprites/Bots/FinalInCome", Palette::kCoral});
  list.push_back({"Sprites/UI/IconBack", Palette::kMagenta});
  list.push_back({"Sprites/UI/IconBack", Palette::kLime});
  return list;
}

// Every whole picture shrunk to 64 pixels, the size at which silhouettes must still read.
Canvas SmallStrip(const std::vector<SpriteDef>& sprites, const RenderedSet& rendered, int width) {
  constexpr int kSmall = 64, kPitch = 72;
  std::vector<const SpriteDef*> shown;
  for (const SpriteDef& sprite : sprites) {
    // A plain 96 by 96 picture gets in; nine-slices and a 32 by 128 beam stay out.
    if (sprite.border.IsZero() && sprite.width == sprite.height && sprite.width >= 96) shown.push_back(&sprite);
  }
  const int perRow = std::max(1, width / kPitch);
  // Rows are rounded up: at 24 to a row, 25 pictures take 2 rows, or 144 pixels.
  Canvas strip(width, ((static_cast<int>(shown.size()) + perRow - 1) / perRow) * kPitch);
  for (size_t i = 0; i < shown.size(); ++i) {
    const int x = static_cast<int>(i % static_cast<size_t>(perRow)) * kPitch,
              y = static_cast<int>(i / static_cast<size_t>(perRow)) * kPitch;
    strip.Draw(Resize(rendered.at(shown[i]->path).picture, kSmall, kSmall), x + 4, y + 4);
  }
  return strip;
}

}  // namespace

Canvas ComposeSheet(const std::vector<SpriteDef>& sprites) {
  const RenderedSet rendered = RenderAll(sprites);
  const std::vector<TintedPicture> tinted = TintedPictures();
  const int plainRows = (static_cast<int>(sprites.size()) + kColumns - 1) / kColumns;
  const int tintedRows = (static_cast<int>(tinted.size()) + kColumns - 1) / kColumns;
  // The quarter cell is a gap of 36 pixels between the plain and the tinted grid.
  const int gridHeight = (plainRows + tintedRows) * kCell + kCell / 4;
  const Canvas preview = ComposePreview(rendered);
  const Canvas small = SmallStrip(sprites, rendered, kColumns * kCell);
  // The 64 extra pixels of height are 16 above the strip, 32 between strip and preview and 16
  // below.
  Canvas sheet(std::max(kColumns * kCell, preview.Width() + 32), gridHeight + small.Height() + preview.Height() + 64);
  sheet.Clear(Palette::kInk);
  for (size_t i = 0; i < sprites.size(); ++i) {
    const int x = static_cast<int>(i % kColumns) * kCell, y = static_cast<int>(i / kColumns) * kCell;
    CellBackground(sheet, x, y);
    PlaceSprite(sheet, sprites[i], rendered.at(sprites[i].path).picture, x, y);
  }
  const int tintTop = plainRows * kCell + kCell / 4;
  for (size_t i = 0; i < tinted.size(); ++i) {
    // A listed path that was not rendered is skipped and leaves its place empty; the plain grid
    // uses at(), which throws instead.
    const auto found = rendered.find(tinted[i].path);
    if (found == rendered.end()) continue;
    const int x = static_cast<int>(i % kColumns) * kCell, y = tintTop + static_cast<int>(i / kColumns) * kCell;
    CellBackground(sheet, x, y);
    PlaceInCell(sheet, Art::Tinted(found->second.picture, tinted[i].tint), x, y);
  }
  sheet.Draw(small, 0, gridHeight + 16);
  sheet.Draw(preview, 16, gridHeight + small.Height() + 48);
  return sheet;
}

}  // namespace Art
