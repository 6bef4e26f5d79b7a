/*
 * Compares the SHA-1 and MD5 digests of strings with known values and checks that the full length
 * of a string is digested, zero bytes included.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/digest/Digest.h"

namespace {

// The expected digests are hex text: 40 characters for SHA-1, 32 for MD5.
struct DigestCase {
  std::string input;
  std::string sha1;
  std::string md5;
};

// Reference values from the published test vectors; the Chinese text is digested as UTF-8.
const DigestCase cases[] = {
    {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709", "d41d8cd98f00b204e9800998ecf8427e"},
    {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d", "900150983cd24fb0d6963f7d28e17f72"},
    {"中文", "7be2d2d20c106eee0836c9bc2b939890a78e8fb3", "a7bac2239fcdcb3a067903d8077c4a07"},
    {"The quick brown fox jumps over the lazy dog", "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12",
     "9e107d9d372bb6826bd81d3542a419d6"},
};

TEST(DigestTest, LowerCaseHexOfUtf8Bytes) {
  for (const DigestCase& c : cases) {
    EXPECT_EQ(Digest::Sha1Hex(c.input), c.sha1) << c.input;
    EXPECT_EQ(Digest::Md5Hex(c.input), c.md5) << c.input;
  }
}

TEST(DigestTest, BytesAfterAZeroCount) {
  // The explicit length of 3 is needed: from the literal alone the string would end at the zero
  // byte and equal "a".
  const std::string withZero("a\0b", 3);
  EXPECT_NE(Digest::Md5Hex(withZero), Digest::Md5Hex("a"));
  EXPECT_NE(Digest::Sha1Hex(withZero), Digest::Sha1Hex("a"));
}

}  // namespace
