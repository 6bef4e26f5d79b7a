/*
 * Checks the form encoding of single values and of whole field lists against fixed strings.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/http/FormEncoding.h"

namespace {

TEST(FormEncodingTest, EncodesEverythingThatCouldEndAField) {
  struct Case {
    std::string text;
    std::string encoded;
  };
  // A space becomes a plus, so a real plus has to become %2B. Each Chinese character is three
  // UTF-8 bytes and gives three escapes.
  const Case cases[] = {
      {"AbZ09*-._", "AbZ09*-._"},
      {"a b", "a+b"},
      {"a&b=c", "a%26b%3Dc"},
      {"100%+", "100%25%2B"},
      {"x\r\ny", "x%0D%0Ay"},
      {"金币", "%E9%87%91%E5%B8%81"},
      {"~/?#", "%7E%2F%3F%23"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormEncoding::Encode(c.text), c.encoded) << c.text;
}

TEST(FormEncodingTest, FieldsKeepTheirOrderAndEmptyValues) {
  const FormFields fields = {{"b", "2"}, {"a", ""}, {"c", "x&y=z"}};
  EXPECT_EQ(FormEncoding::EncodeFields(fields), "b=2&a=&c=x%26y%3Dz");
  EXPECT_EQ(FormEncoding::EncodeFields({}), "");
}

}  // namespace
