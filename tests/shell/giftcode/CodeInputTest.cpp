/*
 * Checks how a typed gift code is cleaned of the blanks around it and how its length decides
 * whether it may be sent.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/giftcode/CodeInput.h"

namespace {

TEST(CodeInputTest, TrimsBlanksOfAnyKeyboardAtBothEnds) {
  EXPECT_EQ(CodeInput::Trim("  ABC DEF\t\r\n"), "ABC DEF");
  // Blanks outside ASCII go too, here the ideographic space U+3000 and the no-break space U+00A0.
  EXPECT_EQ(CodeInput::Trim("\u3000\u00a0CODE\u3000"), "CODE");
  EXPECT_EQ(CodeInput::Trim(" \t "), "");
  EXPECT_EQ(CodeInput::Trim("兑换码"), "兑换码");
}

TEST(CodeInputTest, OnlyTenToFifteenCharactersAreSent) {
  struct Case {
    std::string code;
    bool sendable;
  };
  const Case cases[] = {
      {"", false},
      {"ABCDEFGHI", false},         // 9
      {"ABCDEFGHIJ", true},         // 10
      {"ABCDEFGHIJKLMNO", true},    // 15
      {"ABCDEFGHIJKLMNOP", false},  // 16
      {"兑换码兑换码兑换码兑", true},  // 10 characters, 30 bytes
  };
  for (const Case& c : cases) EXPECT_EQ(CodeInput::IsSendable(c.code), c.sendable) << c.code;
}

}  // namespace
