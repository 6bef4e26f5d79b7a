// Service answers: any body of the gift-code, gift-key or game-version service is read, or
// refused, without crashing, throwing or hanging. The first byte picks the reader.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "shell/giftcode/GiftCodeData.h"
#include "shell/giftcode/GiftKey.h"
#include "shell/launcher/UpdateCheck.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
      ParseGCResponseData(body);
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
