#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/localization/Localization.h"
#include "shell/giftcode/GiftCodeData.h"
#include "shell/giftcode/GiftKey.h"

namespace {

TEST(GiftCodeDataTest, MissingOrMistypedKeysKeepTheirDefaults) {
  const auto data = ParseGCResponseData(
      R"({"timestamp":"soon","content":{"name":"金币","number":1.5},"content_obj":[{"name":"金币","number":7},3],"extra":1})");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->timestamp, 0);
  EXPECT_EQ(data->content.name, "金币");
  EXPECT_EQ(data->content.number, 0);
  ASSERT_EQ(data->content_obj.size(), 1u);
  EXPECT_EQ(data->content_obj[0].number, 7);
  EXPECT_FALSE(ParseGCResponseData("[1,2]"));
  EXPECT_FALSE(ParseGCErrorData("<html>"));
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
  Localization::Instance().SetLanguage(AppLanguage::English);
  EXPECT_EQ(GetKeyCodeTip("108"), "This gift code has been used");
}

TEST(GiftKeyTest, ANumericCodeReadsAsItsText) {
  const auto answer = GiftKey::Parse(R"({"code":100,"msg":"ok"})");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->code, "100");
}

}  // namespace
