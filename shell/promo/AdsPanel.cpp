/*
 * Builds the promotion carousel and moves it through its entries by a single index, curIndex.
 * BtnEvent fills an empty list and wires the buttons, so it has to run before ShowAds can open a
 * panel that was given no entries. ShowAds and Step both go through Show(int), which keeps the
 * picture, the button's label and curIndex in agreement. OnFreePlay relies on that index to act on
 * the entry in view.
 */
#include "shell/promo/AdsPanel.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/util/CommunityLinks.h"
#include "uikit/UISkin.h"
#include "framework/localization/Localization.h"

Template AdsPanel::MakeTemplate() {
  return Template{"AdsPanel",
                  [](GameObject& object) {
                    AdsPanel& panel = object.AddComponent<AdsPanel>();
                    RectTransform& own = RectTransform::Of(object);
                    own.SetAnchors({0, 0}, {1, 1});
                    own.SetSizeDelta({0, 0});
                    GameObject& root = UISkin::Stretched(object, "Root");
                    UISkin::AddImage(root, UISkin::DimSprite());
                    panel.background = &UISkin::AddImage(UISkin::Child(root, "background", {900, 1600}, {0, 80}), {});
                    panel.background->preserveAspect = true;
                    panel.leftButton = &UISkin::AddButton(root, "leftButton", {140, 140}, {-450, 80}, "<").button;
                    panel.rightButton = &UISkin::AddButton(root, "rightButton", {140, 140}, {450, 80}, ">").button;
                    // The label starts empty because Show(int) chooses it for each entry.
                    auto play = UISkin::AddButton(root, "freePlayButton", {420, 140}, {0, -820}, "",
                                                  UISkin::ButtonStyle::Gold);
                    panel.freePlayButton = &play.button;
                    panel.freeButtonText = &play.label;
                    panel.rootRect = &RectTransform::Of(root);
                    root.SetActive(false);
                  },
                  false};
}

void AdsPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (data.empty()) data = DefaultAdsPanelData();
  if (leftButton) leftButton->onClick.AddListener([this] { Step(-1); });
  if (rightButton) rightButton->onClick.AddListener([this] { Step(1); });
  if (freePlayButton) freePlayButton->onClick.AddListener([this] { OnFreePlay(); });
}

void AdsPanel::ShowAds() {
  if (data.empty()) return;
  // The call without an argument opens the panel; the one with an index fills in the picked entry.
  Show();
  Show(Engine::Get().Rng().Range(0, static_cast<int>(data.size())));
}

void AdsPanel::Show(int k) {
  // An index outside the list leaves the current picture and curIndex untouched.
  if (k < 0 || k >= static_cast<int>(data.size())) return;
  const AdsPanelData& entry = data[static_cast<size_t>(k)];
  if (background) background->sprite = {entry.imagePath};
  curIndex = k;
  if (freeButtonText) {
    freeButtonText->text = LocalText(entry.tipType == ETipType::QUN ? "promo_join_group" : "promo_free_play");
  }
}

void AdsPanel::Step(int by) {
  const int count = static_cast<int>(data.size());
  if (count == 0) return;
  // The remainder of a negative number is negative in C++, so count is added before the second
  // remainder. With 3 entries, stepping left from 0 gives -1, then 2; stepping right from 2 gives
  // 3, then 0.
  Show(((curIndex + by) % count + count) % count);
}

void AdsPanel::OnFreePlay() {
  // Both data and curIndex are public and may not fit each other; in that case nothing is opened,
  // but the panel still closes.
  if (curIndex >= 0 && curIndex < static_cast<int>(data.size())) {
    const AdsPanelData& entry = data[static_cast<size_t>(curIndex)];
    if (entry.tipType == ETipType::APP_STORE) Util::OpenOnMarket(entry.appID);
    else Engine::Get().Subsystem<Platform>().OpenURL(entry.url);
  }
  OnClose();
}
