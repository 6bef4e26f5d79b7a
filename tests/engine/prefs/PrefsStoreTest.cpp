/*
 * Pins down what a prefs store promises its callers: typed values with defaults, exact storage
 * across a reopen, keys taken byte for byte, and writes just for real changes. The contract tests
 * run twice, once in memory and once on disk. The disk tests mostly write through one store, close
 * it, and read through a second one on the same folder, so that the values must come from the
 * file. The last test changes environment variables for a moment to check where the default folder
 * lies.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "PrefsTestSupport.h"

namespace {

using namespace prefs_test;
using namespace std::string_literals;

// What every store does, in memory or on disk.
class PrefsStoreContractTest : public ::testing::TestWithParam<bool> {
 protected:
  // The test parameter picks the kind: true opens a file in `folder`, false a store in memory,
  // which leaves the folder empty.
  std::unique_ptr<PrefsStore> Open() {
    return GetParam() ? PrefsStore::OpenInFolder(folder.path) : PrefsStore::OpenInMemory();
  }
  // Must be declared before `store`, whose initialiser calls Open() and uses this path.
  // Destruction runs the other way round, so the store closes before its folder is removed.
  TempFolder folder;
  std::unique_ptr<PrefsStore> store = Open();
};

TEST_P(PrefsStoreContractTest, AbsentKeyGivesTheDefault) {
  EXPECT_FALSE(store->HasKey("missing"));
  EXPECT_EQ(store->GetInt("missing", 7), 7);
  EXPECT_EQ(store->GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(store->GetString("missing", "fallback"), "fallback");
  EXPECT_EQ(store->GetInt("missing"), 0);
  EXPECT_EQ(store->GetFloat("missing"), 0.0f);
  EXPECT_EQ(store->GetString("missing"), "");
}

TEST_P(PrefsStoreContractTest, KeyOfAnotherKindGivesTheDefault) {
  store->SetInt("int", 5);
  store->SetFloat("float", 1.5f);
  store->SetString("text", "12");
  for (const char* key : {"int", "float", "text"}) EXPECT_TRUE(store->HasKey(key)) << key;

  // The defaults differ from what a conversion would give: 5 read as a float would be 5.0, not
  // -1.0.
  EXPECT_EQ(store->GetFloat("int", -1.0f), -1.0f);
  EXPECT_EQ(store->GetString("int", "none"), "none");
  EXPECT_EQ(store->GetInt("float", -1), -1);
  EXPECT_EQ(store->GetString("float", "none"), "none");
  EXPECT_EQ(store->GetInt("text", -1), -1);  // no parsing of "12"
  EXPECT_EQ(store->GetFloat("text", -1.0f), -1.0f);
}

TEST_P(PrefsStoreContractTest, WritingAnotherKindReplacesTheValue) {
  store->SetInt("key", 3);
  store->SetString("key", "three");
  // The int must be gone, not hidden beside the text: a key holds one value of one kind.
  EXPECT_EQ(store->GetInt("key", -1), -1);
  EXPECT_EQ(store->GetString("key"), "three");
}

INSTANTIATE_TEST_SUITE_P(Stores, PrefsStoreContractTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OnDisk"s : "InMemory"s; });

using Value = std::variant<int, float, std::string>;

struct Entry {
  std::string key;
  Value value;
};

// Picks the setter from the type held in the variant, so a table of entries can mix kinds. The
// last branch takes what is neither int nor float, here std::string.
void Write(PrefsStore& store, const Entry& entry) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int>) store.SetInt(entry.key, v);
        else if constexpr (std::is_same_v<T, float>) store.SetFloat(entry.key, v);
        else store.SetString(entry.key, v);
      },
      entry.value);
}

// Reads the key as the kind the entry holds and reports how it differs, or nothing.
std::optional<std::string> Mismatch(const PrefsStore& store, const Entry& entry) {
  if (const int* expected = std::get_if<int>(&entry.value)) {
    // The default is the expected value with its lowest bit flipped, 0 giving 1 and -1 giving -2,
    // so a lost key cannot pass as a match.
    int got = store.GetInt(entry.key, *expected ^ 1);
    if (got != *expected) return "int " + std::to_string(got);
  } else if (const float* expected = std::get_if<float>(&entry.value)) {
    float got = store.GetFloat(entry.key, 12345.0f);
    // Compares bits because == would take -0.0 for 0.0. NaN is asked about separately, so that a
    // NaN with other bits still counts as the same.
    bool same = std::isnan(*expected) ? std::isnan(got) : std::bit_cast<uint32_t>(got) == std::bit_cast<uint32_t>(*expected);
    if (!same) return "float " + std::to_string(got);
  } else {
    const std::string& text = std::get<std::string>(entry.value);
    // A visible default tells a lost key from a stored empty string.
    std::string got = store.GetString(entry.key, "<default>");
    // Reports the length instead of the text, which can be 200000 characters long.
    if (got != text) return "text of " + std::to_string(got.size()) + " bytes";
  }
  return std::nullopt;
}

// Reading starts after the last write and in a new store, so two keys that fell together on disk
// show up as a wrong value for the earlier one.
void ExpectRoundTrip(const std::vector<Entry>& entries) {
  TempFolder folder;
  WithStore(folder.path, [&](PrefsStore& store) {
    for (const Entry& entry : entries) Write(store, entry);
  });
  WithStore(folder.path, [&](PrefsStore& store) {
    for (size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(Mismatch(store, entries[i]), std::nullopt) << "entry " << i;
    }
  });
}

TEST(PrefsDiskTest, ValuesSurviveCloseAndReopenExactly) {
  // The `s` suffix keeps the byte count of a literal: "a\0b"s has three characters, where a plain
  // char pointer would end at the first. "1.2345e67" looks like a number and has to come back as
  // text.
  ExpectRoundTrip({
      {"zero", 0},
      {"minusOne", -1},
      {"intMax", std::numeric_limits<int>::max()},
      {"intMin", std::numeric_limits<int>::min()},
      {"tenth", 0.1f},
      {"pi", 3.14159274f},
      {"negativeZero", -0.0f},
      {"smallestSubnormal", std::numeric_limits<float>::denorm_min()},
      {"floatMax", std::numeric_limits<float>::max()},
      {"infinity", -std::numeric_limits<float>::infinity()},
      {"nan", std::numeric_limits<float>::quiet_NaN()},
      {"empty", ""s},
      {"gold", "1.2345e67"s},
      {"tip", "金币数量不足"s},
      {"withNul", "a\0b"s},
      {"long", std::string(200000, 'x')},
  });
}

TEST(PrefsDiskTest, LastWriteOfAFrameWinsAcrossKinds) {
  TempFolder folder;
  // "changes" is committed as an int, then set as a float and as a string within one frame; just
  // the string may remain. The last "kept" has no Flush() after it and depends on the close.
  WithStore(folder.path, [](PrefsStore& store) {
    store.SetInt("changes", 1);
    store.Flush();
    store.SetFloat("changes", 2.5f);
    store.SetString("changes", "three");
    store.SetInt("kept", 1);
    store.Flush();
    store.SetInt("kept", 2);
  });
  WithStore(folder.path, [](PrefsStore& store) {
    EXPECT_EQ(store.GetString("changes"), "three");
    EXPECT_EQ(store.GetFloat("changes", -1.0f), -1.0f);
    EXPECT_EQ(store.GetInt("kept"), 2) << "closing a store commits it";
  });
}

TEST(PrefsDiskTest, KeysAreStoredVerbatim) {
  // Keys are bound, never spliced into SQL, so none of these can change a statement. The NUL
  // keys must stay three different keys.
  const std::vector<std::string> keys = {
      "'; DROP TABLE prefs; --", "\"double\"", "it's", "a;b", "?1", "%s%n", "",
      "nul\0one"s, "nul\0two"s, "nul", "ключ", "关卡", std::string(5000, 'k'),
  };
  std::vector<Entry> entries;
  // Values carry the index, so mixed-up keys are noticed. If keys were cut at the NUL, entries 7,
  // 8 and 9 would share the key "nul" and all read "value 9".
  for (size_t i = 0; i < keys.size(); ++i) entries.push_back({keys[i], "value " + std::to_string(i)});
  ExpectRoundTrip(entries);
}

TEST(PrefsDiskTest, OnlyRealChangesArePending) {
  TempFolder folder;
  auto store = PrefsStore::OpenInFolder(folder.path);
  EXPECT_FALSE(store->HasPendingWrites());
  store->SetInt("level", 4);
  store->SetFloat("volume", 0.0f);
  EXPECT_TRUE(store->HasPendingWrites());
  store->Flush();
  EXPECT_FALSE(store->HasPendingWrites());

  store->SetInt("level", 4);
  store->SetFloat("volume", 0.0f);
  EXPECT_FALSE(store->HasPendingWrites()) << "the same values need no write";
  // An ordinary float comparison would call this unchanged, because -0.0f == 0.0f is true.
  store->SetFloat("volume", -0.0f);
  EXPECT_TRUE(store->HasPendingWrites()) << "-0 is another float";
}

// Sets or, given nullptr, unsets a variable for as long as it lives, then puts the earlier state
// back. The environment belongs to the whole process, so other threads would see the change too.
class EnvironmentVariable {
 public:
  EnvironmentVariable(const char* name, const char* value) : name(name) {
    // Copied into a string because the pointer from getenv() may not survive the setenv() below.
    if (const char* old = std::getenv(name)) previous = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~EnvironmentVariable() {
    if (previous) ::setenv(name, previous->c_str(), 1);
    else ::unsetenv(name);
  }

 private:
  // Not copied, so the name has to outlive this object; the test passes literals.
  const char* name;
  // Empty when the variable was not set, which the destructor restores by unsetting it, not by
  // setting it to "".
  std::optional<std::string> previous;
};

TEST(PrefsDiskTest, DefaultFolderFollowsXdgDataHome) {
  struct Case {
    const char* dataHome;  // nullptr: unset
    const char* home;
    fs::path expected;
  };
  // An empty or relative XDG_DATA_HOME counts as unset and falls back to HOME. With neither, the
  // folder is relative to the working directory.
  const Case cases[] = {
      {"/data/share", "/home/ann", "/data/share/beamora"},
      {nullptr, "/home/ann", "/home/ann/.local/share/beamora"},
      {"", "/home/ann", "/home/ann/.local/share/beamora"},
      {"relative/share", "/home/ann", "/home/ann/.local/share/beamora"},
      {nullptr, nullptr, "beamora"},
  };
  for (const Case& c : cases) {
    EnvironmentVariable dataHome("XDG_DATA_HOME", c.dataHome);
    EnvironmentVariable home("HOME", c.home);
    EXPECT_EQ(PrefsStore::DefaultFolder(), c.expected) << (c.dataHome ? c.dataHome : "(unset)");
  }
}

}  // namespace
