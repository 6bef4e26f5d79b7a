// Service answers: any body of the gift-code, gift-key or game-version service is logged and
// read, or refused, without crashing, throwing or hanging, and a gift's amount is a whole number
// of 0 or more below 2^53 or none. The first byte picks the reader.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "FuzzCheck.h"
#include "engine/http/LogRedaction.h"
#include "shell/giftcode/GiftCodeData.h"
#include "shell/giftcode/GiftKey.h"
#include "shell/launcher/UpdateCheck.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SilenceLog();
  return 0;
}

namespace {

void CheckAmount(const GCResponseContent& item) {
  if (!item.number) return;
  const double amount = *item.number;
  FuzzCheck(amount >= 0 && amount < 9007199254740992.0 && std::floor(amount) == amount,
            "a gift amount that is no whole number below 2^53 is handed over");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  // Every answer is logged before it is read, with the secrets of both services redacted.
  RedactForLog(body, {"nonce_str", "sign", "secure", "token"});
  switch (data[0] % 4) {
    case 0:
      if (const std::optional<GCResponseData> answer = ParseGCResponseData(body)) {
        CheckAmount(answer->content);
        for (const GCResponseContent& item : answer->content_obj) CheckAmount(item);
      }
      break;
    case 1:
      ParseGCErrorData(body);
      break;
    case 2:
      // The code's message comes from the language files (their own target), which need the
      // engine's localization; the answer's reading is what is fuzzed here.
      GiftKey::Parse(body);
      break;
    default:
      if (const auto answer = UpdateCheck::Parse(body)) {
        if (UpdateCheck::ComparesVersions(*answer) && answer->result) {
          UpdateCheck::LastVersionNumber(answer->result->last_client_version);
        }
      }
      break;
  }
  return 0;
}
