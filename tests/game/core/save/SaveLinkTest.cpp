/*
 * Checks how a save code travels in a web address, and the two encodings beneath it. ForPhone
 * packs a code into the fragment and CodeOf takes it out again, from the packed or the plain form.
 * Text that cannot be unpacked comes back as it was, and SaveCode::Read then refuses it. The last
 * two tests cover Base64 and Deflate alone, with their limits on letters, length and output size.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/codec/Deflate.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/save/Base64.h"
#include "game/core/save/SaveCode.h"
#include "game/core/save/SaveLink.h"

namespace {

const std::string kUrl = "https://game.example/play/";

std::string SomeCode() {
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  store->SetString("goldCount", "12.5a");
  store->SetInt("levelId", 7);
  store->SetString("topSlotInfo", "0,101,3|1,102,4|2,103,5|3,104,6|4,105,7|");
  return SaveCode::Write(*store);
}

TEST(SaveLinkTest, ThePhonesAddressCarriesTheCodeShorterAndGivesItBack) {
  const std::string code = SomeCode();
  const std::string link = SaveLink::ForPhone(code, kUrl);
  ASSERT_TRUE(link.starts_with(kUrl + "#save=z.")) << link;
  EXPECT_LT(link.size(), kUrl.size() + code.size());
  // The 8 skips "#save=z.", so only the packed part is held to letters that need no escaping in an
  // address.
  EXPECT_EQ(link.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_", kUrl.size() + 8),
            std::string::npos);
  EXPECT_EQ(SaveLink::CodeOf(link.substr(link.find('#'))), code);
}

TEST(SaveLinkTest, FragmentsAreReadAsOutsideInput) {
  const std::string code = SomeCode();
  std::string escaped = code;
  // The loop ends because "%3D" contains no '=' itself.
  for (size_t at; (at = escaped.find('=')) != std::string::npos;) escaped.replace(at, 1, "%3D");
  // Both layers of this text are valid; only its inflated size, ten bytes over maxBytes, makes it
  // fail.
  const std::string bomb = "z." + Base64(Deflate(std::string(SaveCode::maxBytes + 10, 'a')), Base64Form::Url);
  const struct {
    std::string fragment;
    std::optional<std::string> code;
  } cases[] = {
      {"#save=" + code, code},        // the plain form
      {"save=" + escaped, code},      // handed on percent-encoded
      {"#other=1", std::nullopt},     // no save in it
      {"", std::nullopt},
      {"#save=z.!!", "z.!!"},         // not base64: given back to be refused as no code
      {"#save=z.AAAA", "z.AAAA"},     // not deflate
      {"#save=" + bomb, bomb},        // inflates beyond the largest code
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SaveLink::CodeOf(c.fragment), c.code) << c.fragment.substr(0, 40);
    if (c.code && *c.code != code) {
      EXPECT_FALSE(SaveCode::Read(*c.code).ok());
    }
  }
}

TEST(Base64Test, TheAddressFormRoundTripsWithoutPaddingAndRefusesOtherLetters) {
  // Lengths 0 to 4 cover each padding remainder. The last string gives its length because it
  // contains a zero byte, which would otherwise end it.
  for (const std::string& bytes : {std::string(), std::string("a"), std::string("ab"), std::string("abc"),
                                   std::string("\xff\xfe\x00\x01", 4)}) {
    EXPECT_EQ(FromBase64(Base64(bytes, Base64Form::Url), Base64Form::Url), bytes);
    EXPECT_EQ(FromBase64(Base64(bytes)), bytes);
    EXPECT_EQ(Base64(bytes, Base64Form::Url).find('='), std::string::npos);
  }
  EXPECT_FALSE(FromBase64("ab+/", Base64Form::Url));
  // Five letters leave one over after a group of four, and its 6 bits cannot make a byte.
  EXPECT_FALSE(FromBase64("abcde", Base64Form::Url));
  EXPECT_FALSE(FromBase64("ab-_"));
  EXPECT_FALSE(FromBase64("a==="));
}

TEST(DeflateTest, RoundTripsAndRefusesTrailingBytesAndOversizedOutput) {
  const std::string text(5000, 'x');
  const std::string packed = Deflate(text);
  EXPECT_LT(packed.size(), 100u);
  EXPECT_EQ(Inflate(packed, text.size()), text);
  // The size limit is inclusive: 5000 bytes pass a limit of 5000 and fail one of 4999.
  EXPECT_FALSE(Inflate(packed, text.size() - 1));
  EXPECT_FALSE(Inflate(packed + "x", text.size()));
  EXPECT_FALSE(Inflate(packed.substr(0, packed.size() - 2), text.size()));
}

}  // namespace
