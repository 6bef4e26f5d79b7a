/*
 * Builds the thank-you letter and answers its buttons. MakeTemplate creates the widgets and stores
 * their pointers in the component, BtnEvent ties the buttons to their handlers, and Show stores
 * the reward callback and fills in the localized texts. Each handler runs that stored callback
 * first, may then open a page, and hides the letter last.
 */
#include "shell/sdk/ThanksUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "shell/bootstrap/Main.h"
#include "shell/util/CommunityLinks.h"
#include "uikit/UISkin.h"

namespace {

// The one title whose letter may lead to the studio's QQ group.
constexpr EGameType kQQGroupTitle = EGameType::Glimmerfold;

void SetText(Text* text, const std::string& value) {
  if (text) text->text = value;
}

// Switches the button's whole object on or off; a null button is skipped, as in the helpers beside
// it.
void SetShown(Button* button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

void Listen(Button* button, std::function<void()> action) {
  if (button) button->onClick.AddListener(std::move(action));
}

}  // namespace

Template ThanksUI::MakeTemplate() {
  return Template{"ThanksUI",
                  [](GameObject& object) {
                    ThanksUI& ui = object.AddComponent<ThanksUI>();
                    RectTransform& own = RectTransform::Of(object);
                    // Anchors on opposite corners with a zero size delta make the letter fill its
                    // parent, whatever the parent's size.
                    own.SetAnchors({0, 0}, {1, 1});
                    own.SetSizeDelta({0, 0});
                    GameObject& root = UISkin::Stretched(object, "Root");
                    UISkin::AddImage(root, UISkin::DimSprite());
                    GameObject& panel = UISkin::Child(root, "Panel", {940, 1180});
                    UISkin::AddSliced(panel, UISkin::PanelSprite());
                    ui.contentText = &UISkin::AddText(UISkin::Child(panel, "contentText", {840, 820}, {0, 110}), "",
                                                      UISkin::kBodySize, UISkin::kTextLight, TextAnchor::UpperLeft);
                    auto reward = UISkin::AddButton(panel, "getRewardBtn", {380, 130}, {0, -420}, "",
                                                    UISkin::ButtonStyle::Gold);
                    auto qq = UISkin::AddButton(panel, "qqBtn", {300, 110}, {-250, -420}, "");
                    auto info = UISkin::AddButton(panel, "gameInfoBtn", {300, 110}, {250, -420}, "");
                    ui.getRewardBtn = &reward.button;
                    ui.getRewardText = &reward.label;
                    ui.qqBtn = &qq.button;
                    ui.qqText = &qq.label;
                    ui.gameInfoBtn = &info.button;
                    ui.gameInfoText = &info.label;
                    ui.rootRect = &RectTransform::Of(root);
                    // Only Root is switched off here; the component sits on the outer object,
                    // which this line leaves alone.
                    root.SetActive(false);
                  },
                  false};
}

void ThanksUI::BtnEvent() {
  BasePanelUI::BtnEvent();
  Listen(getRewardBtn, [this] { OnReward(); });
  Listen(qqBtn, [this] { OnQQ(); });
  Listen(gameInfoBtn, [this] { OnGameInfo(); });
}

// Replaces the callback of an earlier request, so the buttons grant the latest one. The texts are
// looked up again on each call, which lets a changed language reach the letter.
void ThanksUI::Show(RewardVideoCallBack rewardCallBack) {
  Show();
  rewardCB = std::move(rewardCallBack);
  SetShown(qqBtn, false);
  SetShown(gameInfoBtn, false);
  FillTexts();
}

void ThanksUI::FillTexts() {
  SetText(contentText, LocalText("thanks_content"));
  SetText(getRewardText, LocalText("thanks_get_reward"));
  SetText(qqText, LocalText("thanks_qq"));
  SetText(gameInfoText, LocalText("thanks_forum"));
}

// An empty callback does nothing when run, so the letter still closes when there is no reward to
// give.
void ThanksUI::OnReward() {
  rewardCB();
  Hide();
}

// The reward does not depend on the title: for one other than kQQGroupTitle the click grants it
// and closes without opening a page.
void ThanksUI::OnQQ() {
  rewardCB();
  if (Main::Instance().gameType == kQQGroupTitle) Util::JionQQ();
  Hide();
}

void ThanksUI::OnGameInfo() {
  rewardCB();
  Main::Instance().OpenCurGameOnMarket(false);
  Hide();
}
