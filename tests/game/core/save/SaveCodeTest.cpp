/*
 * Checks the text code that carries a player's progress from one store to another. SaveCode::Write
 * turns a store into a code, Read checks a code and yields either entries or a fault, and Apply
 * puts the entries into a store. The refusal tests lean on Write passing on what the store holds,
 * so that a bad value arrives in an intact code and has to be caught by Read; Seal does the same
 * for lists typed by hand. Accepted and refused values are paired at the limits, which follow the
 * shipped tables.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "game/core/save/SaveCode.h"
#include "game/core/save/SaveKeys.h"

namespace {

// A store as a player leaves it some way into the game.
std::unique_ptr<PrefsStore> PlayedStore() {
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  // The values cover whole numbers, a float, an empty string, and text with a tab, quotes and
  // Chinese characters, so that the round trip also tests escaping.
  store->SetString("goldCount", "12.34M");
  store->SetInt("levelId", 4);
  store->SetString("topSlotInfo", "3,402,2|0,401,1|");
  store->SetString("bottomSlotInfo", "");
  store->SetInt("mlGoldCount", 3);
  store->SetString("mvGoldCount", "1.5K");
  store->SetInt("botsState6", 2);
  store->SetString("botscd6", "1767225600000");
  store->SetFloat("musicVolume", 0.25f);
  store->SetString("systemLanguage", "ChineseTraditional");
  store->SetString("userTimeId", "tab\tand \"quote\" and 汉字");
  return store;
}

std::string CodeWith(void (*change)(PrefsStore&)) {
  std::unique_ptr<PrefsStore> store = PlayedStore();
  change(*store);
  return SaveCode::Write(*store);
}

TEST(SaveCodeTest, CodeCarriesEveryValueExactly) {
  const std::unique_ptr<PrefsStore> source = PlayedStore();
  const std::string code = SaveCode::Write(*source);
  // A search with rfind from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(code.rfind("BEAMORA-SAVE.1.", 0), 0u) << code;
  // The stored text has spaces in it, so their absence shows that the contents are encoded and not
  // written out plainly.
  EXPECT_EQ(code.find_first_of(" \n"), std::string::npos);

  const SaveCode::Reading reading = SaveCode::Read("  " + code + "\r\n");  // as pasted
  ASSERT_TRUE(reading.ok()) << SaveCode::Describe(reading);
  EXPECT_EQ(reading.entries, SaveCode::EntriesOf(*source));
  const SaveCode::Summary summary = SaveCode::Summarise(reading.entries);
  EXPECT_EQ(summary.gold, "12.34M");
  EXPECT_EQ(summary.level, 4);
}

// The imported progress replaces the store's: keys the code lacks read as a fresh game's, and
// keys that are not the game's are left alone.
TEST(SaveCodeTest, ApplyingLeavesTheStoreAsTheCodeSays) {
  const SaveCode::Reading reading = SaveCode::Read(SaveCode::Write(*PlayedStore()));
  ASSERT_TRUE(reading.ok());
  std::unique_ptr<PrefsStore> target = PrefsStore::OpenInMemory();
  // The code lacks this key and isFinal but does hold gold. The first two must fall back to a
  // fresh game's -1 and the gold be replaced, or two games would be mixed.
  target->SetInt("levelPanelId3", 7);
  target->SetInt("isFinal", 1);
  target->SetString("goldCount", "900B");
  target->SetInt("debugOverlay", 5);
  SaveCode::Apply(reading.entries, *target);

  EXPECT_EQ(target->GetString("goldCount"), "12.34M");
  EXPECT_EQ(target->GetInt("levelPanelId3"), -1);
  EXPECT_EQ(target->GetInt("isFinal"), -1);
  EXPECT_EQ(target->GetInt("debugOverlay"), 5);
  EXPECT_FLOAT_EQ(target->GetFloat("musicVolume"), 0.25f);
  EXPECT_EQ(target->GetString("userTimeId"), "tab\tand \"quote\" and 汉字");
}

TEST(SaveCodeTest, RefusesEveryDamagedOrForeignCode) {
  const std::string good = SaveCode::Write(*PlayedStore());
  std::string flipped = good;
  // The prefix BEAMORA-SAVE.1. takes 15 characters, so index 20 lies behind it. Choosing between A
  // and B makes sure the letter really changes.
  flipped[20] = flipped[20] == 'A' ? 'B' : 'A';
  std::string future = good;
  // Nothing but the version changes, and the answer must be FutureVersion rather than a checksum
  // fault, so that Describe can speak of a newer version.
  future.replace(future.find(".1."), 3, ".2.");
  struct Case {
    const char* what;
    std::string code;
    SaveCode::Fault fault;
  };
  // The faults tell what is wrong: a cut code is Truncated, a changed letter Checksum, and a whole
  // code with bad contents UnknownKey or BadValue. The sealed rows hold what no store value could
  // produce: 18446744073709551615 does not fit an int, 7e777 is beyond the largest double of about
  // 1.8e308, and a hundred thousand nested brackets go far past the limit of 64.
  const Case cases[] = {
      {"empty", "", SaveCode::Fault::NotACode},
      {"another text", "hello there", SaveCode::Fault::NotACode},
      {"cut in the key list", good.substr(0, good.size() / 2), SaveCode::Fault::Truncated},
      {"cut in the checksum", good.substr(0, good.size() - 3), SaveCode::Fault::Truncated},
      {"only the start", "BEAMORA-SAVE.", SaveCode::Fault::Truncated},
      {"one letter changed", flipped, SaveCode::Fault::Checksum},
      {"a newer version", future, SaveCode::Fault::FutureVersion},
      {"an unknown key", CodeWith([](PrefsStore& s) { s.SetInt("cheatMode", 1); }), SaveCode::Fault::UnknownKey},
      {"a mission that does not exist", CodeWith([](PrefsStore& s) { s.SetInt("mlBonus", 1); }),
       SaveCode::Fault::UnknownKey},
      {"gold that is no amount", CodeWith([](PrefsStore& s) { s.SetString("goldCount", "lots"); }),
       SaveCode::Fault::BadValue},
      {"gold as a number", CodeWith([](PrefsStore& s) { s.SetInt("goldCount", 100); }), SaveCode::Fault::BadValue},
      {"level 0", CodeWith([](PrefsStore& s) { s.SetInt("levelId", 0); }), SaveCode::Fault::BadValue},
      {"a broken prop entry", CodeWith([](PrefsStore& s) { s.SetString("topSlotInfo", "3,12|"); }),
       SaveCode::Fault::BadValue},
      {"a bot time with letters", CodeWith([](PrefsStore& s) { s.SetString("botscd6", "12x"); }),
       SaveCode::Fault::BadValue},
      {"a bot state of 3", CodeWith([](PrefsStore& s) { s.SetInt("botsState6", 3); }), SaveCode::Fault::BadValue},
      {"a switch beyond any whole number", SaveCode::Seal(R"([["isFinal","i",18446744073709551615]])"),
       SaveCode::Fault::BadValue},
      {"a level that no double holds", SaveCode::Seal(R"([["levelId","i",7e777]])"), SaveCode::Fault::NotACode},
      {"lists nested too deep",
       SaveCode::Seal(R"([["goldCount","s","10.00"],)" + std::string(100000, '[') + std::string(100000, ']') + "]"),
       SaveCode::Fault::NotACode},
  };
  for (const Case& c : cases) {
    const SaveCode::Reading reading = SaveCode::Read(c.code);
    EXPECT_EQ(reading.fault, c.fault) << c.what << ": " << SaveCode::Describe(reading);
    // A refused code gives no entries, not even the good ones beside the fault, so half an import
    // cannot be applied.
    EXPECT_TRUE(reading.entries.empty()) << c.what;
  }
  // Row 7 is the cheatMode case and the last row, used below, the nested one. Both are found by
  // position, so new rows belong between them.
  const SaveCode::Reading unknown = SaveCode::Read(cases[7].code);
  EXPECT_NE(SaveCode::Describe(unknown).find("cheatMode"), std::string::npos);
  EXPECT_NE(SaveCode::Describe(SaveCode::Read(future)).find("newer version"), std::string::npos);
  EXPECT_NE(SaveCode::Describe(SaveCode::Read(std::end(cases)[-1].code)).find("nested deeper than 64 levels"),
            std::string::npos);
}

// Values at the edges of what the game writes with the shipped tables: 10 levels of 15 beam-speed
// and 21 launch-interval steps and 5 light sources, 9 stages a mission, 7 bots.
TEST(SaveCodeTest, TakesEveryValueTheGameWrites) {
  void (*const changes[])(PrefsStore&) = {
      [](PrefsStore& s) { s.SetString("goldCount", "0.00"); },
      [](PrefsStore& s) { s.SetString("goldCount", "10"); },
      [](PrefsStore& s) { s.SetString("goldCount", "1000.00"); },
      [](PrefsStore& s) { s.SetString("goldCount", "999.99zz"); },
      [](PrefsStore& s) { s.SetString("goldCount", "5Kᵗʰ"); },
      [](PrefsStore& s) { s.SetString("mvGoldCount", "1.5T"); },
      [](PrefsStore& s) {
        // The highest values taken. RefusesValuesTheGameWouldNotWrite tries the next one up for
        // each of these five keys, such as level 11 and 6 light sources.
        s.SetInt("levelId", 10);
        s.SetInt("moveSpeed", 15);
        s.SetInt("createSpeed", 21);
        s.SetInt("newLight", 5);
        s.SetInt("baseIncome", 1'000'000);
      },
      [](PrefsStore& s) {
        s.SetInt("mlLevel", 9);
        s.SetInt("mrlLevel", 9);
        s.SetInt("mrlGoldCount", 0);
      },
      [](PrefsStore& s) {
        s.SetInt("botsState7", 1);
        s.SetInt("levelPanelId9", 10);
        // Both -1 and 10 are taken for this kind of key, while 0 and 11 are refused, so the range
        // has a gap at 0.
        s.SetInt("levelPanelId1", -1);
      },
      [](PrefsStore& s) {
        // 24 is the highest top slot taken and 17 the highest bottom one; 25 and 18 are refused.
        s.SetString("topSlotInfo", "24,1005,1|0,101,40|");
        s.SetString("bottomSlotInfo", "17,305,3|");
      },
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    const SaveCode::Reading reading = SaveCode::Read(CodeWith(changes[i]));
    EXPECT_TRUE(reading.ok()) << "change " << i << ": " << SaveCode::Describe(reading);
  }
}

// A code whose values the game would not itself write is refused, naming the key.
TEST(SaveCodeTest, RefusesValuesTheGameWouldNotWrite) {
  struct Case {
    const char* key;
    void (*change)(PrefsStore&);
    SaveCode::Fault fault = SaveCode::Fault::BadValue;
  };
  // Amounts must be spelled as the game writes them: a minus sign, a thousands comma or a space in
  // front fails, even where a lenient number parser would read on. In slot strings a duplicate
  // fails too, as in 3,101,1|3,102,1|, where slot 3 is filled twice.
  const Case cases[] = {
      {"goldCount", [](PrefsStore& s) { s.SetString("goldCount", "-5000"); }},
      {"goldCount", [](PrefsStore& s) { s.SetString("goldCount", "999.99 zzzzzz"); }},
      {"goldCount", [](PrefsStore& s) { s.SetString("goldCount", "1,234.5"); }},
      {"goldCount", [](PrefsStore& s) { s.SetString("goldCount", " 12"); }},
      {"mvGoldCount", [](PrefsStore& s) { s.SetString("mvGoldCount", "-1.00"); }},
      {"levelId", [](PrefsStore& s) { s.SetInt("levelId", 2147483647); }},
      {"levelId", [](PrefsStore& s) { s.SetInt("levelId", 11); }},
      {"moveSpeed", [](PrefsStore& s) { s.SetInt("moveSpeed", 16); }},
      {"createSpeed", [](PrefsStore& s) { s.SetInt("createSpeed", 22); }},
      {"newLight", [](PrefsStore& s) { s.SetInt("newLight", 6); }},
      {"baseIncome", [](PrefsStore& s) { s.SetInt("baseIncome", 1'000'001); }},
      {"newProp", [](PrefsStore& s) { s.SetInt("newProp", -3); }},
      {"mlGoldCount", [](PrefsStore& s) { s.SetInt("mlGoldCount", 10); }},
      {"mrlGoldCount", [](PrefsStore& s) { s.SetInt("mrlGoldCount", -1); }},
      {"levelPanelId3", [](PrefsStore& s) { s.SetInt("levelPanelId3", 11); }},
      {"levelPanelId3", [](PrefsStore& s) { s.SetInt("levelPanelId3", 0); }},
      {"botsState99", [](PrefsStore& s) { s.SetInt("botsState99", 0); }, SaveCode::Fault::UnknownKey},
      {"botscd0", [](PrefsStore& s) { s.SetString("botscd0", ""); }, SaveCode::Fault::UnknownKey},
      {"topSlotInfo", [](PrefsStore& s) { s.SetString("topSlotInfo", "25,101,1|"); }},
      {"topSlotInfo", [](PrefsStore& s) { s.SetString("topSlotInfo", "3,9999,1|"); }},
      {"topSlotInfo", [](PrefsStore& s) { s.SetString("topSlotInfo", "3,101,0|"); }},
      {"topSlotInfo", [](PrefsStore& s) { s.SetString("topSlotInfo", "3,101,1|3,102,1|"); }},
      {"bottomSlotInfo", [](PrefsStore& s) { s.SetString("bottomSlotInfo", "18,101,1|"); }},
      {"goldCount", [](PrefsStore& s) { s.SetString("userTimeId", std::string(SaveCode::maxBytes, '7')); },
       SaveCode::Fault::NotACode},
  };
  for (const Case& c : cases) {
    const SaveCode::Reading reading = SaveCode::Read(CodeWith(c.change));
    EXPECT_EQ(reading.fault, c.fault) << c.key << ": " << SaveCode::Describe(reading);
    EXPECT_TRUE(reading.entries.empty()) << c.key;
    // The oversized row is refused as a whole, so its message need not name a key. There
    // userTimeId alone already fills maxBytes, and the rest of the code goes beyond it.
    if (c.fault != SaveCode::Fault::NotACode) {
      EXPECT_NE(SaveCode::Describe(reading).find(c.key), std::string::npos) << SaveCode::Describe(reading);
    }
  }
  // Without the gold, a code holds no progress to import.
  const SaveCode::Reading empty = SaveCode::Read(SaveCode::Seal(R"([["musicVolume","f",0.5]])"));
  EXPECT_EQ(empty.fault, SaveCode::Fault::NotACode);
  EXPECT_NE(SaveCode::Describe(empty).find("goldCount is missing"), std::string::npos) << SaveCode::Describe(empty);
}

TEST(SaveCodeTest, KnowsTheKeysFormedFromPatterns) {
  for (const char* known : {"mlGoldCount", "mrlMegreTimes", "mvLevel", "botsState12", "botsiucd0", "levelPanelId9",
                            "goldCount", "SoundKorvo", "systemLanguage"}) {
    EXPECT_TRUE(FindSaveKey(known)) << known;
  }
  // Numbers have one spelling, so botsState12 is known and botsState012 is not. levelPanelId takes
  // 9 but neither 0 nor 10, letter case counts, and a mission prefix needs a whole mission name
  // after it: ml and mlGold fail.
  for (const char* unknown : {"ml", "mlGold", "botsState", "botsState012", "botsState-1", "levelPanelId0",
                              "levelPanelId10", "goldcount", "prefs"}) {
    EXPECT_FALSE(FindSaveKey(unknown)) << unknown;
  }
}

}  // namespace
