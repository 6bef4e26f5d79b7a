/*
 * Redacts named secret fields in sample JSON, form bodies and plain messages and compares the
 * whole text.
 */
#include <gtest/gtest.h>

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

}  // namespace
