/*
 * Signs a gift code, posts it as a form and routes the answer back. Awake has to run first, since
 * it builds the address and settles the host that requests read from. UseGiftCode stores the code,
 * time, signature and callback in members, and StartRequest makes the form from them. OnAnswer
 * then splits on the outcome: a readable accepted answer goes to the callback, anything else to
 * ShowRefusal. The members describe the latest request, while inFlight lists those still waiting.
 */
#include "shell/giftcode/GiftCodeManager.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/digest/Digest.h"
#include "engine/http/LogRedaction.h"
#include "engine/http/UrlPath.h"
#include "framework/UtilTime.h"
#include "framework/localization/Localization.h"
#include "shell/dialogs/ShellUiHost.h"
#include "shell/giftcode/GiftCodeHost.h"
#include "shell/giftcode/GiftCodeUI.h"
#include "shell/giftcode/ShellGiftCodeHost.h"
#include "shell/settings/BuildSettings.h"

namespace {

constexpr float tipSeconds = 2.0f;

}  // namespace

GiftCodeManager::GiftCodeManager() = default;

GiftCodeManager::~GiftCodeManager() {
  // At shutdown the engine or its HTTP system may already be gone, and then there is nothing to
  // cancel with. Otherwise each request must be cancelled, because its callback holds a bare
  // pointer to this manager.
  if (!Engine::Exists() || !Engine::Get().HasSubsystem<HttpSystem>()) return;
  for (const HttpRequestHandle handle : inFlight) Engine::Get().Subsystem<HttpSystem>().Cancel(handle);
}

void GiftCodeManager::Awake() {
  SetInstance(this);
  const BuildSettings& settings = BuildSettings::Current();
  giftUrl = JoinUrlPath(settings.giftUrl, giftPath);
  nonceStr = settings.nonceStr;
  // A host set before waking is kept and stays owned by whoever set it. The default one is owned
  // by shellHost, and host merely points at it.
  if (!host) {
    shellHost = std::make_unique<ShellGiftCodeHost>();
    host = shellHost.get();
  }
  clientId = host->TapClientId();
}

std::string GiftCodeManager::CalculateSHA1(const std::string& input) { return Digest::Sha1Hex(input); }

std::string GiftCodeManager::ChoosePlayerId(EChannelType channel, const std::string& tapCharacterId,
                                            const std::string& kbUserId, const std::string& utid) {
  // Starts from the time id and lets the channel replace it. On HYKB with kbUserId "k3" the result
  // is "k3"; with an empty kbUserId and utid "u7" it is "u7". Other channels ignore both login
  // ids.
  std::string chosen = utid;
  if (channel == EChannelType::TapTap) chosen = tapCharacterId;
  if (channel == EChannelType::HYKB) chosen = kbUserId;
  return chosen.empty() ? utid : chosen;
}

void GiftCodeManager::UseGiftCode(const std::string& code, GiftCodeCallBack callBack) {
  if (!host) {
    Log::Error("gift code not sent: the gift-code manager has not woken");
    return;
  }
  giftCode = code;
  // Milliseconds are cut to whole seconds: 1700000000123 becomes 1700000000. The value is kept in
  // a member so that the signature and the form carry the same number.
  timestamp = static_cast<int32_t>(Util::NowMesc() / 1000);
  // The client id is read before signing so that the signature and the form always agree.
  clientId = host->TapClientId();
  // The parts are joined in this order with no separator: 1700000000, "ab" and "xy" are hashed as
  // "1700000000abxy".
  sign = CalculateSHA1(std::to_string(timestamp) + nonceStr + clientId);
  giftCodeCallback = std::move(callBack);
  StartRequest();
}

void GiftCodeManager::StartRequest() {
  // Paired with HideLoading in OnAnswer, which runs before the outcome is looked at, so a refusal
  // takes the loading panel down too.
  host->ShowLoading(LocalText("gift_code_redeeming"));
  clientId = host->TapClientId();
  characterId = ChoosePlayerId(host->Channel(), host->TapCharacterId(), host->KbUserId(), host->Utid());
  const FormFields form = {{"client_id", clientId},      {"gift_code", giftCode},
                           {"character_id", characterId}, {"nonce_str", nonceStr},
                           {"timestamp", std::to_string(timestamp)}, {"sign", sign}};
  HttpSystem& http = Engine::Get().Subsystem<HttpSystem>();
  // The callback needs the handle, but PostForm returns it only after the callback has been made.
  // Both therefore share one slot on the heap, filled by the assignment, and OnAnswer uses it to
  // find the entry to erase.
  auto handle = std::make_shared<HttpRequestHandle>();
  *handle = http.PostForm(
      giftUrl, form, [this, handle](const HttpResponse& response) { OnAnswer(*handle, response); }, requestOptions);
  inFlight.push_back(*handle);
}

void GiftCodeManager::OnAnswer(HttpRequestHandle handle, const HttpResponse& response) {
  std::erase(inFlight, handle);
  if (host) host->HideLoading();
  // Any other status counts as a refusal, even another success code such as 201.
  if (response.received() && response.status == 200) return OnAccepted(response.body);
  OnRefused(response);
}

void GiftCodeManager::OnAccepted(const std::string& body) {
  Log::Debug("兑换成功：" + ForLog(body));
  const std::optional<GCResponseData> data = ParseGCResponseData(body);
  // The service may have redeemed the code already, but without a readable answer the callback has
  // nothing to work on, so the player sees the general failure text.
  if (!data) {
    Log::Warning("gift-code answer unreadable");
    return ShowRedeemFailed();
  }
  Log::Debug("兑换成功：" + data->content.name + " 数量" + data->content.numberText);
  if (giftCodeCallback) giftCodeCallback(*data);
}

void GiftCodeManager::OnRefused(const HttpResponse& response) {
  if (!response.received()) {
    Log::Warning("兑换失败： " + response.errorText);
    return ShowRedeemFailed();
  }
  Log::Warning("兑换失败： " + ForLog(response.body));
  const std::optional<GCErrorData> error = ParseGCErrorData(response.body);
  // An answer that is not a JSON object, or has no message for the player, falls back to the
  // general text.
  if (!error || error->message.empty()) return ShowRedeemFailed();
  // The service's own words, shown as sent: markup in them is not ours to apply.
  ShowRefusal(error->message, TextMarkup::Plain);
}

void GiftCodeManager::ShowRedeemFailed() { ShowRefusal(LocalText("gift_code_failed"), TextMarkup::Rich); }

void GiftCodeManager::ShowRefusal(const std::string& text, TextMarkup markup) {
  // The panel may have been hidden while the request ran; its answer line would then go unseen, so
  // a fly tip is used.
  if (answerPanel && answerPanel->IsShow()) {
    answerPanel->ShowAnswer(text, markup);
    return;
  }
  ShellUiHost::Get().ShowFlyTip(text, tipSeconds, markup);
}

// The nonce is the shared secret; the signature is worked out from it and the public parts.
std::string GiftCodeManager::ForLog(const std::string& text) const {
  return RedactForLog(text, {"nonce_str", "sign"});
}
