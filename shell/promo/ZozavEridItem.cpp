/*
 * Builds a promotion card and fills it with a title from the catalogue whenever it is enabled.
 * OnEnable calls Fill, which stores the chosen title in data and writes the texts and icon; when
 * Fill reports failure, the card switches itself off. A tap later reads the same data, so it acts
 * on the title that was shown.
 */
#include "shell/promo/ZozavEridItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "shell/bootstrap/Main.h"
#include "shell/dialogs/ShellUiHost.h"
#include "shell/launcher/HYKBManager.h"
#include "uikit/UISkin.h"

namespace {

// Lets a card leave out any of its text objects.
void SetText(Text* text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

Template ZozavEridItem::MakeTemplate() {
  return Template{"ZozavEridItem",
                  [](GameObject& object) {
                    RectTransform::Of(object).SetSizeDelta({900, 220});
                    UISkin::AddSliced(object, UISkin::PanelSprite());
                    ZozavEridItem& item = object.AddComponent<ZozavEridItem>();
                    // The button sits on the card's own object, next to the panel picture, while
                    // the icon and texts are children.
                    item.btn = &object.AddComponent<Button>();
                    item.icon = &UISkin::AddImage(UISkin::Child(object, "icon", {170, 170}, {-340, 0}), {});
                    item.name = &UISkin::AddText(UISkin::Child(object, "name", {520, 70}, {40, 50}), "",
                                                 UISkin::kBodySize, UISkin::kTextWhite, TextAnchor::MiddleLeft);
                    item.introduce = &UISkin::AddText(UISkin::Child(object, "introduce", {520, 90}, {40, -40}), "",
                                                      UISkin::kTipSize * 0.75f, UISkin::kTextShade,
                                                      TextAnchor::UpperLeft);
                    item.adText = &UISkin::AddText(UISkin::Child(object, "adText", {90, 50}, {390, 70}), "",
                                                   UISkin::kTipSize * 0.7f);
                    item.moreGameText = &UISkin::AddText(UISkin::Child(object, "moreGameText", {300, 50}, {300, -80}),
                                                         "", UISkin::kTipSize * 0.7f);
                  },
                  false};
}

void ZozavEridItem::Start() {
  // Wired here and not in OnEnable, where each new enabling would add another listener and one tap
  // would then open the title several times.
  if (btn) btn->onClick.AddListener([this] { OnClick(); });
}

void ZozavEridItem::OnEnable() {
  // A card switched off here tries again only when something else activates it.
  if (!Fill()) gameObject().SetActive(false);
}

bool ZozavEridItem::Fill() {
  const Main& main = Main::Instance();
  // With None the title is drawn anew at each enabling, so the same card can show different
  // titles; another value pins it to that title.
  const ZozavEridData* entry = adType == EGameType::None ? main.GetRandomAdGameData() : main.GetZozavEridData(adType);
  // A copy is kept, so the tap does not depend on the catalogue's pointer staying valid. Without
  // an entry, data is cleared and no earlier title lingers.
  data = entry ? std::optional<ZozavEridData>(*entry) : std::nullopt;
  if (!data) {
    Log::Debug("promotion card without a title to show");
    return false;
  }
  SetText(name, data->GameName());
  SetText(introduce, data->GameIntroduce());
  const Sprite sprite = ShellUiHost::Get().GetGameIcon(data->iconName);
  if (icon) icon->sprite = sprite;
  SetText(adText, LocalText("promo_ad"));
  SetText(moreGameText, LocalText("promo_more_game"));
  // A title without an icon counts as a failure, although its texts are already written and data
  // is set, so the card is hidden rather than shown without a picture.
  if (!sprite) {
    Log::Debug("游戏类型：" + std::string(ToName(data->gameType)));
    return false;
  }
  return true;
}

void ZozavEridItem::OnClick() {
  if (!data) return;
  if (!Localization::Instance().IsChinese() && isKb) {
    HYKBManager::Instance().OpenOnHYKBApp(HYKBManager::GetHYKBGameId(data->gameType));
    return;
  }
  Main::Instance().OpenGameOnMarket(&*data, false);
}
