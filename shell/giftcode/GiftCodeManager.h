#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/http/HttpSystem.h"
#include "engine/ui/TextMarkup.h"
#include "framework/Singleton.h"
#include "shell/bootstrap/ShellEnums.h"
#include "shell/giftcode/GiftCodeData.h"

class GiftCodeHost;
class GiftCodeUI;

/// Redeems gift codes with the TapTap gift-code service: signs the code into a form post,
/// sends it and hands the accepted answer to the caller's callback. Nothing is stored; the
/// service decides whether a code is still valid.
class GiftCodeManager : public Singleton<GiftCodeManager> {
 public:
  static constexpr std::string_view giftPath = "/api/v1.0/cdk/game/submit-simple";

  std::string giftUrl;   ///< the service's address with its path; from the build settings
  std::string nonceStr;  ///< shared with the service; from the build settings, never logged
  std::string clientId;
  std::string giftCode;
  int32_t timestamp = 0;  ///< seconds since 1970-01-01 UTC
  std::string sign;
  std::string characterId;
  GiftCodeCallBack giftCodeCallback;  ///< of the latest request; an earlier answer runs it too
  /// What the requests read and show; none when it wakes: the running shell's (ShellGiftCodeHost).
  GiftCodeHost* host = nullptr;
  HttpRequestOptions requestOptions;
  /// The panel the latest code was sent from: while it is open, a refusal is its answer line's,
  /// beside the code; otherwise a fly tip. A link, cleared when the panel goes.
  GiftCodeUI* answerPanel = nullptr;

  GiftCodeManager();
  /// Requests still in flight are cancelled; their answers are dropped.
  ~GiftCodeManager() override;

  void Awake() override;

  /// Signs and posts `code`; `callBack` runs with the parsed answer when the service accepts it.
  void UseGiftCode(const std::string& code, GiftCodeCallBack callBack);
  /// SHA-1 of the UTF-8 bytes of `input` as 40 lower-case hexadecimal digits.
  static std::string CalculateSHA1(const std::string& input);
  /// The id sent as "character_id": the TapTap or HYKB login on those channels, else (and
  /// when that id is empty) the user time id.
  static std::string ChoosePlayerId(EChannelType channel, const std::string& tapCharacterId,
                                    const std::string& kbUserId, const std::string& utid);

 private:
  void StartRequest();
  void OnAnswer(HttpRequestHandle handle, const HttpResponse& response);
  void OnAccepted(const std::string& body);
  void OnRefused(const HttpResponse& response);
  void ShowRedeemFailed();
  void ShowRefusal(const std::string& text, TextMarkup markup);
  std::string ForLog(const std::string& text) const;

  std::unique_ptr<GiftCodeHost> shellHost;  // the host when none was given
  std::vector<HttpRequestHandle> inFlight;
};
