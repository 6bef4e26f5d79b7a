#include "shell/sdk/ThanksUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "shell/bootstrap/Main.h"
#include "shell/util/CommunityLinks.h"
#include "ui/UISkin.h"

namespace {

constexpr const char* kContentCn =
    "<size=38>ZozavErid 工作室的感谢信</size>\n\n感谢您玩我们工作室的游戏！\n为了给您带来更好的游戏体验，本次"
    "<color=red>广告无需观看</color>，关闭本感谢信后，可以<color=red>直接获得</color>相应奖励！这样的感谢信在后续"
    "的游戏中还会收到很多次。\n如果您觉得游戏还不错，希望可以给我们一个好评，不要吝啬您的赞美之词，非常感谢！\n"
    "如有不足之处，希望可以批评指正，多提宝贵意见，我们一定会努力改正！\n欢迎大家来游戏论坛或者QQ群畅所欲言~";
constexpr const char* kContentEn =
    "<size=38>Thank you from ZozavEridStudio</size>\n\nThank you for playing our game. You don't need to watch "
    "this AD to receive rewards directly\nIf you like our game, I hope you can give it a positive review";

// The one title whose letter may lead to the studio's QQ group.
constexpr EGameType kQQGroupTitle = EGameType::Glimmerfold;

void SetText(Text* text, const char* value) {
  if (text) text->text = value;
}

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

void ThanksUI::Show(RewardVideoCallBack rewardCallBack) {
  Show();
  rewardCB = std::move(rewardCallBack);
  SetShown(qqBtn, false);
  SetShown(gameInfoBtn, false);
  FillTexts();
}

void ThanksUI::FillTexts() {
  const bool chinese = Localization::Instance().IsChinese();
  SetText(contentText, chinese ? kContentCn : kContentEn);
  SetText(getRewardText, chinese ? "获得奖励" : "Get Reward");
  SetText(qqText, chinese ? "QQ群" : "QQ");
  SetText(gameInfoText, chinese ? "游戏论坛" : "Forum");
}

void ThanksUI::OnReward() {
  rewardCB();
  Hide();
}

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
