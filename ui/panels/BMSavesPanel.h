#pragma once
#include <filesystem>
#include <functional>
#include <vector>

#include "game/core/save/SaveHistory.h"
#include "uikit/BasePanelV2.h"

class Button;
class GameObject;
class Image;
class Text;

/// The saves pop-up, opened from the settings panel: the save code to and from the clipboard,
/// save files, the code for a phone as a QR code, and below them a list of the progress as it
/// was (the history's points and the backups, newest first) or of the save files, a page at a
/// time. Choosing an entry offers it through SaveOffer.
class BMSavesPanel : public BasePanelV2 {
 public:
  using BasePanelV2::Show;

  /// One row of the list: what it was and when, and the gold and level it holds.
  struct EntryView {
    Button* button = nullptr;
    Text* heading = nullptr;
    Text* detail = nullptr;
  };

  Button* copyCodeBtn = nullptr;
  Button* pasteCodeBtn = nullptr;
  Button* saveFileBtn = nullptr;
  Button* loadFileBtn = nullptr;
  Button* phoneBtn = nullptr;
  Text* listTitle = nullptr;
  std::vector<EntryView> entryViews;
  Button* prevPageBtn = nullptr;
  Button* nextPageBtn = nullptr;
  Text* pageText = nullptr;
  Button* historyBtn = nullptr;  ///< back from the save files to the history
  GameObject* qrView = nullptr;  ///< the phone's QR code over the window
  Image* qrImage = nullptr;
  Text* qrNote = nullptr;
  Button* qrCloseBtn = nullptr;
  Button* qrShade = nullptr;
  /// Starts the game again on the store's progress, after an import or a restore; wired by the game scene.
  std::function<void()> restartGame;

  /// The base start, then the opening and closing take 0.3 s.
  void Init() override;
  /// Every button plays the click sound first, then acts.
  void BtnEvent() override;
  /// Opens on the first page of the history.
  void Show() override;
  void RefreshTexts() override;

  /// Reads the history and the backups again and lists them from the first page.
  void ShowHistory();
  /// Lists the save files of the exports folder.
  void ShowFiles();
  /// The QR code of the phone link over the window, or a refusal when the code is too long.
  void ShowPhoneCode();
  void CloseQr();
  void OnEntry(size_t index);
  void TurnPage(int pages);

  /// The picture the QR code is drawn into.
  static constexpr const char* qrPicture = "Generated/SaveQr";

 private:
  enum class ListMode { History, Files };
  size_t EntryCount() const;
  void ShowPage();
  void FillEntry(EntryView& view, size_t index);

  ListMode mode = ListMode::History;
  std::vector<SavePoint> points;
  std::vector<std::filesystem::path> files;
  size_t page = 0;
};
