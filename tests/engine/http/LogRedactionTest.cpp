#include <gtest/gtest.h>

#include <string>

#include "engine/http/LogRedaction.h"

namespace {

TEST(LogRedaction, OnlyTheValuesOfSecretFieldsAreRedacted) {
  struct Case {
    const char* text;
    const char* logged;
  };
  for (const Case& c : {
           // The secret "nonce" also occurs in other values and in a key's name: those stay.
           Case{R"({"nonce_str":"nonce","tag":"tag-nonce-1","note":"nonce_str"})",
                R"({"nonce_str":"***","tag":"tag-nonce-1","note":"nonce_str"})"},
           Case{R"({"z":1,"info":{"sign":"ab12","a":[{"nonce_str":7}]}})",
                R"({"z":1,"info":{"sign":"***","a":[{"nonce_str":"***"}]}})"},
           Case{R"({ "nonce" : "nonce",  "n": 1.50 })", R"({ "nonce" : "nonce",  "n": 1.50 })"},
           Case{"client_id=7&nonce_str=nonce&sign=ab12&x=nonce", "client_id=7&nonce_str=***&sign=***&x=nonce"},
           Case{"error: nonce_str=nonce bad", "error: nonce_str=*** bad"},
           Case{"<html>xnonce_str=nonce</html>", "<html>xnonce_str=nonce</html>"},
           Case{"", ""},
       }) {
    // Fields are found by their full key, so xnonce_str stays. The type of the value does not
    // matter: the number 7 becomes the string "***". Text without a secret field keeps its spacing
    // and number format, such as 1.50.
    EXPECT_EQ(RedactForLog(c.text, {"nonce_str", "sign"}), c.logged) << c.text;
  }
}

// Too deep to read for its secrets, and so not logged at all; one level less is redacted as usual.
TEST(LogRedaction, ABodyNestedTooDeeplyIsNotLogged) {
  const std::string deep = R"({"sign":"s3cret","x":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
  EXPECT_EQ(RedactForLog(deep, {"sign"}), "(200022 bytes of JSON nested deeper than 64 levels, not logged)");
  const std::string deepest = R"({"sign":"s3cret","x":)" + std::string(63, '[') + std::string(63, ']') + "}";
  EXPECT_EQ(RedactForLog(deepest, {"sign"}), R"({"sign":"***","x":)" + std::string(63, '[') + std::string(63, ']') + "}");
}

}  // namespace
