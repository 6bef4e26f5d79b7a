/*
 * Feeds raw JSON to the gift-code parsers and checks what they keep, then looks up the players'
 * messages for answer codes. A document that is not an object is refused as a whole, while a bad
 * field inside one only loses its own value.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/localization/Localization.h"
#include "shell/giftcode/GiftCodeData.h"
#include "shell/giftcode/GiftKey.h"

namespace {

TEST(GiftCodeDataTest, MissingOrMistypedKeysKeepTheirDefaults) {
  // The text timestamp falls back to 0, the bare 3 in the list is dropped while its neighbour
  // stays, and the extra key is ignored.
  const auto data = ParseGCResponseData(
      R"({"timestamp":"soon","content":{"name":"金币","number":1.5},"content_obj":[{"name":"金币","number":7},3],"extra":1})");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->timestamp, 0);
  EXPECT_EQ(data->content.name, "金币");
  EXPECT_EQ(data->content.number, std::nullopt);
  EXPECT_EQ(data->content.numberText, "1.5");
  ASSERT_EQ(data->content_obj.size(), 1u);
  EXPECT_EQ(data->content_obj[0].number, 7);
  EXPECT_FALSE(ParseGCResponseData("[1,2]"));
  EXPECT_FALSE(ParseGCErrorData("<html>"));
}

// Whole amounts of 0 or more below 2^53 are read however the service writes them; anything else
// is none, with the text as written kept for the log.
TEST(GiftCodeDataTest, AnAmountIsAWholeNumberOfZeroOrMoreInAnyForm) {
  struct Case {
    const char* number;
    std::optional<double> amount;
  };
  // The upper edge is 2^53 - 1, or 9007199254740991, because above it a double no longer holds
  // every whole number. A quoted amount must be digits alone, so "100" counts but "1e3" and " 100"
  // do not.
  for (const Case& c : {Case{"99999999999", 99999999999.0}, Case{"100.0", 100.0}, Case{"\"100\"", 100.0},
                        Case{"0", 0.0}, Case{"9007199254740991", 9007199254740991.0}, Case{"9007199254740992", {}}, Case{"1e308", {}}, Case{"18446744073709551615", {}}, Case{"1.5", {}},
                        Case{"-3", {}}, Case{"-0.5", {}}, Case{"\"1e3\"", {}}, Case{"\" 100\"", {}},
                        Case{"\"\"", {}}, Case{"\"-1\"", {}}, Case{"true", {}}, Case{"[100]", {}}}) {
    const auto data = ParseGCResponseData(std::string(R"({"content":{"name":"金币","number":)") + c.number + "}}");
    ASSERT_TRUE(data) << c.number;
    EXPECT_EQ(data->content.number, c.amount) << c.number;
  }
  const auto missing = ParseGCResponseData(R"({"content":{"name":"金币"}})");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->content.number, std::nullopt);
  EXPECT_EQ(missing->content.numberText, "");
}

TEST(GiftKeyTest, CodesMapToThePlayersMessagesInTheCurrentLanguage) {
  Engine engine;
  engine.LoadScene("Game");
  EXPECT_EQ(GetKeyCodeTip("100"), "兑换成功");
  EXPECT_EQ(GetKeyCodeTip("101"), "请求过期，请尝试校准你的手机时间。");
  EXPECT_EQ(GetKeyCodeTip("112"), "112");
  EXPECT_EQ(GetKeyCodeTip("116"), "设备号为空或格式错误");
  EXPECT_EQ(GetKeyCodeTip("113"), "");
  EXPECT_EQ(GetKeyCodeTip(""), "");
  // The language is read at each lookup, so a switch takes effect at once.
  Localization::Instance().SetLanguage(AppLanguage::English);
  EXPECT_EQ(GetKeyCodeTip("108"), "This gift code has been used");
}

TEST(GiftKeyTest, ANumericCodeReadsAsItsText) {
  // The number becomes text, so both forms of a code can be looked up with GetKeyCodeTip.
  const auto answer = GiftKey::Parse(R"({"code":100,"msg":"ok"})");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->code, "100");
}

}  // namespace
