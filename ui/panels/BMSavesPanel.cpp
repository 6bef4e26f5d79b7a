/*
 * Runs the saves pop-up: a set of actions and one paged list that shows either history points or
 * save files. ShowHistory and ShowFiles switch the mode, reload that mode's vector and go back to
 * page 0; ShowPage then draws from mode, page and vector without reloading them. The list's
 * buttons are fixed slots, and OnEntry turns a slot back into a list index with the same
 * arithmetic as ShowPage. Importing and restoring are left to SaveTransfer and SaveOffer, which
 * receive restartGame. The phone code is drawn as a picture and laid over the window until
 * CloseQr.
 */
#include "ui/panels/BMSavesPanel.h"

#include <algorithm>

#include "engine/codec/QrEncoder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "game/core/display/AmountText.h"
#include "game/core/save/SaveBackups.h"
#include "ui/main/BMPanelCommon.h"
#include "ui/panels/SaveOffer.h"
#include "ui/panels/SaveSteps.h"
#include "ui/panels/SaveTransfer.h"

namespace {

constexpr int kQuietModules = 4;     // the light margin a reader needs around the symbol
constexpr int kPixelsPerModule = 8;  // drawn without smoothing at any size, modules stay sharp

// The symbol as a picture: dark modules on white, with its quiet zone.
GeneratedPicture QrPicture(const QrSymbol& symbol) {
  // The margin counts on both sides: a symbol of 21 modules gives 21 + 8 = 29, so a picture of 232
  // by 232 pixels.
  const int modules = symbol.size + 2 * kQuietModules;
  GeneratedPicture picture{modules * kPixelsPerModule, modules * kPixelsPerModule, {}};
  picture.rgba.assign(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4, 255);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Pixel to module, less the margin: with 8 pixels a module, x = 31 gives 3 - 4 = -1, still
      // margin, and x = 32 gives 0, the first module.
      const int mx = x / kPixelsPerModule - kQuietModules, my = y / kPixelsPerModule - kQuietModules;
      if (mx < 0 || my < 0 || mx >= symbol.size || my >= symbol.size || !symbol.Dark(mx, my)) continue;
      const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 4;
      // Only red, green and blue go to 0; the alpha keeps the 255 it was filled with, so the
      // module is opaque black.
      std::fill_n(picture.rgba.begin() + static_cast<std::ptrdiff_t>(at), 3, uint8_t{0});
    }
  }
  return picture;
}

std::vector<SaveBackup> Backups() {
  const std::filesystem::path& folder = Engine::Get().Subsystem<Platform>().persistentDataPath;
  return folder.empty() ? std::vector<SaveBackup>{} : ListSaveBackups(folder);
}

}  // namespace

void BMSavesPanel::Init() {
  BasePanelV2::Init();
  SetAniDurTime(0.3f);
}

void BMSavesPanel::BtnEvent() {
  BasePanelV2::BtnEvent();
  const auto wire = [](Button* button, auto action) {
    if (!button) return;
    button->onClick.AddListener([action] {
      BMPanel::PlaySound(SoundType::BtnClick);
      action();
    });
  };
  wire(btnClose, [this] { Hide(); });
  wire(bgClose, [this] { Hide(); });
  wire(copyCodeBtn, [] { SaveTransfer::ExportToClipboard(); });
  // restartGame is read at the click, so it may be wired after the buttons are.
  wire(pasteCodeBtn, [this] { SaveTransfer::ImportFromClipboard(restartGame); });
  wire(saveFileBtn, [this] {
    SaveTransfer::ExportToFile();
    // Reloads the list so the new file can appear, but leaves a history on show alone.
    if (mode == ListMode::Files) ShowFiles();
  });
  wire(loadFileBtn, [this] {
    // When PickFile returns false, the panel's own list of files takes over and a file is chosen
    // there.
    if (!SaveTransfer::PickFile()) ShowFiles();
  });
  wire(phoneBtn, [this] { ShowPhoneCode(); });
  wire(historyBtn, [this] { ShowHistory(); });
  wire(prevPageBtn, [this] { TurnPage(-1); });
  wire(nextPageBtn, [this] { TurnPage(1); });
  wire(qrCloseBtn, [this] { CloseQr(); });
  wire(qrShade, [this] { CloseQr(); });
  // Captures the slot, not an entry, so one listener serves every page. entryViews must be filled
  // before this runs, or its buttons get no listener.
  for (size_t i = 0; i < entryViews.size(); ++i) wire(entryViews[i].button, [this, i] { OnEntry(i); });
}

void BMSavesPanel::Show() {
  BasePanelV2::Show();
  CloseQr();
  ShowHistory();
}

void BMSavesPanel::RefreshTexts() { ShowPage(); }

void BMSavesPanel::ShowHistory() {
  mode = ListMode::History;
  // The steps of this very moment are written first, so the list ends with them.
  points = SaveHistory::List(Engine::Get().Prefs().History(), Backups());
  page = 0;
  ShowPage();
}

void BMSavesPanel::ShowFiles() {
  mode = ListMode::Files;
  files = SaveTransfer::SaveFiles();
  page = 0;
  ShowPage();
}

size_t BMSavesPanel::EntryCount() const { return mode == ListMode::History ? points.size() : files.size(); }

void BMSavesPanel::TurnPage(int pages) {
  const size_t perPage = std::max<size_t>(entryViews.size(), 1);
  const size_t pageCount = std::max<size_t>((EntryCount() + perPage - 1) / perPage, 1);
  // Signed numbers are needed, as page 0 minus 1 would wrap in size_t. With 13 entries at 6 a page
  // there are (13 + 5) / 6 = 3 pages, so turning on from page 2 stays at 2.
  page = static_cast<size_t>(std::clamp<long>(static_cast<long>(page) + pages, 0, static_cast<long>(pageCount) - 1));
  ShowPage();
}

void BMSavesPanel::ShowPage() {
  const size_t perPage = std::max<size_t>(entryViews.size(), 1);
  const size_t pageCount = std::max<size_t>((EntryCount() + perPage - 1) / perPage, 1);
  if (listTitle) {
    const std::string folder = SaveTransfer::ExportsFolder().string();
    if (mode == ListMode::History) listTitle->text = LocalText(points.empty() ? "saves_no_history" : "saves_history");
    else listTitle->text = LocalFormat(files.empty() ? "saves_no_files" : "saves_files", {folder});
  }
  for (size_t i = 0; i < entryViews.size(); ++i) FillEntry(entryViews[i], page * perPage + i);
  if (pageText) pageText->text = LocalFormat("saves_page", {std::to_string(page + 1), std::to_string(pageCount)});
  if (prevPageBtn) prevPageBtn->interactable = page > 0;
  if (nextPageBtn) nextPageBtn->interactable = page + 1 < pageCount;
  if (historyBtn) historyBtn->gameObject().SetActive(mode == ListMode::Files);
}

void BMSavesPanel::FillEntry(EntryView& view, size_t index) {
  const bool shown = index < EntryCount();
  if (view.button) view.button->gameObject().SetActive(shown);
  // The range check comes before any read of files or points; a last page of one entry hides the
  // other slots.
  if (!shown || !view.heading || !view.detail) return;
  if (mode == ListMode::Files) {
    view.heading->text = files[index].filename().string();
    view.detail->text = files[index].parent_path().string();
    return;
  }
  const SavePoint& point = points[index];
  view.heading->text = SaveOffer::TimeText(point.atMs) + "  " + SaveSteps::Text(point);
  view.detail->text = LocalFormat("saves_entry_detail", {ShownAmount(point.summary.gold), std::to_string(point.summary.level)});
}

void BMSavesPanel::OnEntry(size_t index) {
  // Slot 3 on page 2, at 6 a page, is entry 2 * 6 + 3 = 15.
  const size_t at = page * std::max<size_t>(entryViews.size(), 1) + index;
  if (at >= EntryCount()) return;
  if (mode == ListMode::History) SaveOffer::OfferPoint(points[at], restartGame);
  else SaveTransfer::LoadFromFile(files[at], restartGame);
}

void BMSavesPanel::ShowPhoneCode() {
  const std::string link = SaveTransfer::PhoneLink();
  const std::optional<QrSymbol> symbol = EncodeQr(link);
  // An empty result means the link is too long for one code; the view is then not opened and the
  // player gets a tip.
  if (!symbol) {
    Log::Warning("phone link: " + std::to_string(link.size()) + " bytes do not fit one QR code");
    BMPanel::Refuse("saves_qr_too_long");
    return;
  }
  Log::Info("phone link: " + std::to_string(link.size()) + " bytes, QR version " + std::to_string(symbol->version));
  GeneratedPicture picture = QrPicture(*symbol);
  SpriteOptions options;
  options.pixelsPerUnit = 100;
  Engine::Get().Subsystem<TextureCache>().RegisterGenerated(qrPicture, picture.width, picture.height,
                                                            std::move(picture.rgba), options);
  if (qrImage) qrImage->sprite = Sprite{qrPicture};
  if (qrNote) qrNote->text = LocalText("saves_qr_note");
  if (qrView) qrView->SetActive(true);
}

void BMSavesPanel::CloseQr() {
  if (qrView) qrView->SetActive(false);
}
