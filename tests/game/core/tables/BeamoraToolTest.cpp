/*
 * Checks the lookup helpers that turn prop, mission and bot types into colours and pictures, and
 * the parser for saved slot strings. The lookup tests share one tool filled with its defaults and
 * read it through const references. The parser test needs no tool; it swaps the log sink to count
 * the lines each input causes.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/core/Log.h"
#include "game/core/BeamoraTool.h"
#include "game/core/LevelLimit.h"

namespace {

BeamoraTool& Tool() {
  static BeamoraTool tool;
  // The comma expression runs FillDefaults while this static is initialised, so it happens once,
  // on the first call, however many tests use the tool.
  static const bool filled = (tool.FillDefaults(), true);
  (void)filled;
  return tool;
}

// A std::set needs a strict order. Comparing red, green, blue and alpha in turn makes two colours
// equal only when all four channels match.
struct ColorOrder {
  bool operator()(const Color& a, const Color& b) const {
    return std::tie(a.r, a.g, a.b, a.a) < std::tie(b.r, b.g, b.b, b.a);
  }
};

TEST(BeamoraTool, DefaultsGiveEveryPropTypeItsOwnColourAndPictures) {
  const BeamoraTool& tool = Tool();
  std::set<Color, ColorOrder> colours;
  std::set<std::string> pictures;
  for (int i = 0; i < EnumCount<PropType>(); ++i) {
    const auto type = static_cast<PropType>(i);
    colours.insert(tool.GetPropColor(type));
    pictures.insert(tool.GetPropImage(type).path);
    pictures.insert(tool.GetHandBookImage(type).path);
  }
  EXPECT_EQ(colours.size(), 5u);
  // Five types with two pictures each give 10 only if no path is shared, not even between a prop
  // and its handbook entry.
  EXPECT_EQ(pictures.size(), 10u);
  EXPECT_EQ(tool.GetPropImage(PropType::Add).path, "Sprites/Prop/Add");
  for (int i = 0; i < EnumCount<MissionType>(); ++i) EXPECT_TRUE(tool.GetMissionIcon(static_cast<MissionType>(i)));
}

TEST(BeamoraTool, ValuesOutsideTheTypesFallBack) {
  const BeamoraTool& tool = Tool();
  EXPECT_EQ(tool.GetPropColor(static_cast<PropType>(9)), tool.propColor_Add);
  EXPECT_EQ(tool.GetPropColor(static_cast<PropType>(-1)), tool.propColor_Add);
  EXPECT_FALSE(tool.GetPropImage(static_cast<PropType>(5)));
  EXPECT_FALSE(tool.GetHandBookImage(static_cast<PropType>(5)));
  EXPECT_FALSE(tool.GetMissionIcon(static_cast<MissionType>(7)));
}

TEST(BeamoraTool, OnlyTheFourEffectBotsHaveIconsAndColours) {
  const BeamoraTool& tool = Tool();
  EXPECT_EQ(tool.GetBotsIconColor(BotsType::MoveSpeed), tool.botsIconColor_MoveSpeed);
  EXPECT_EQ(tool.GetBotsIconColor(BotsType::FinalInCome), tool.botsIconColor_FinalInCome);
  EXPECT_NE(tool.GetBotsIconColor(BotsType::BaseInCome), (Color{1, 1, 1, 1}));
  EXPECT_TRUE(tool.GetBotsIcon(BotsType::CreateSpeed));
  for (BotsType propBot : {BotsType::Prop_Add, BotsType::Prop_Multi, BotsType::Prop_Scatte}) {
    EXPECT_EQ(tool.GetBotsIconColor(propBot), (Color{1, 1, 1, 1}));
    EXPECT_FALSE(tool.GetBotsIcon(propBot));
  }
}

TEST(BeamoraTool, LightSourcesFillTheirPositionsFromTheCentreOutward) {
  // Counts 1 to 5 take positions 2, 1, 3, 0 and 4. Counts outside that range give 0, which is also
  // the proper answer for 4.
  const std::vector<std::pair<int, int>> cases = {{1, 2}, {2, 1}, {3, 3}, {4, 0}, {5, 4}, {0, 0}, {6, 0}, {-1, 0}};
  for (const auto& [count, index] : cases) EXPECT_EQ(BeamoraTool::GetLightSourcePosIndex(count), index) << count;
}

// Collects log lines for as long as it lives, then puts the earlier sink back. The sink holds this
// object's address, so the object must stay where it was made.
class LogLines {
 public:
  LogLines() {
    previous = Log::SetSink([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogLines() { Log::SetSink(std::move(previous)); }
  std::vector<std::string> lines;

 private:
  Log::Sink previous;
};

TEST(BeamoraTool, ReadsSlotStringsAndSkipsBadEntriesWithOneLineEach) {
  struct Case {
    std::string text;
    std::map<int, SlotInfo> slots;
    size_t logLines;
  };
  // Empty pieces between bars are skipped silently, and a fourth number is ignored. A piece that
  // cannot be read costs one log line, as does a repeated slot, where the first entry stays. A
  // level of 2147483647 is cut to maxStoredLevel, also with one line.
  const std::vector<Case> cases = {
      {"", {}, 0},
      {"3,12,2|0,5,1|", {{3, {12, 2}}, {0, {5, 1}}}, 0},
      {"4,7,3", {{4, {7, 3}}}, 0},
      {"||2,9,1||", {{2, {9, 1}}}, 0},
      {"1,2|5,6,7|", {{5, {6, 7}}}, 1},
      {"1,2,3,4|", {{1, {2, 3}}}, 0},
      {"a,b,c|2,3,4|", {{2, {3, 4}}}, 1},
      {"1,2,x|,,|", {}, 2},
      {"1,2,3|1,5,6|", {{1, {2, 3}}}, 1},
      {"99999999999,1,1|", {}, 1},
      {"2,5,2147483647|", {{2, {5, maxStoredLevel}}}, 1},
  };
  for (const Case& c : cases) {
    // A new collector for each case keeps the line counts apart.
    LogLines log;
    EXPECT_EQ(BeamoraTool::AnalysisSlotInfo(c.text), c.slots) << c.text;
    EXPECT_EQ(log.lines.size(), c.logLines) << c.text;
  }
}

}  // namespace
