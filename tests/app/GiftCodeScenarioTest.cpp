#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "AppRunner.h"
#include "PlayState.h"
#include "engine/http/LoopbackService.h"
#include "shell/giftcode/GiftCodeManager.h"

namespace app_test {
namespace {

using nlohmann::json;

// A player opens the settings, taps the code field, types a code and confirms. The answer
// comes from a fake service on the loopback address; the wait gives it time to arrive.
constexpr const char* kRedeem =
    "click setBtn\nwait 0.5\nclick giftCodeBtn\nwait 0.5\nclick inputField\ntype GIFT2024ABCD\n"
    "click okBtn\nwait 60\ndump\n";

class GiftCodeScenarioTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the service already has its address. The
  // destructor's body removes the variable before the service itself goes away.
  GiftCodeScenarioTest() { setenv("BEAMORA_GIFT_URL", service.Url().c_str(), 1); }
  ~GiftCodeScenarioTest() override { unsetenv("BEAMORA_GIFT_URL"); }

  LoopbackService service;
  AppRunner runner;
  fs::path data = runner.folder() / "data";
};

TEST_F(GiftCodeScenarioTest, ATypedCodeIsSentAndItsGoldCredited) {
  service.Answer(std::string(GiftCodeManager::giftPath), 200,
                 R"({"success":true,"content_obj":[{"name":"金币","number":"100"}]})");
  const AppResult run = runner.RunScenario(data, kRedeem);
  ASSERT_EQ(run.status, 0) << run.err;
  // Exactly one request: a single confirmation must not send the code twice, and the next check
  // reads entry 0.
  ASSERT_EQ(service.Received().size(), 1u);
  EXPECT_NE(service.Received()[0].body.find("gift_code=GIFT2024ABCD"), std::string::npos)
      << service.Received()[0].body;
  const std::vector<json> dumps = run.Dumps();
  ASSERT_EQ(dumps.size(), 1u);
  const json& dump = dumps[0];
  EXPECT_EQ(Count(dump.at("flyTips"), "金币+100"), 1) << dump.at("flyTips");
  // A lower bound, since a new game already holds 10 gold before the 100 arrive.
  EXPECT_GE(Amount(dump.at("gold")), BigNumber(100));
}

// The refusal is answered on the open panel, under the code, as the service wrote it.
TEST_F(GiftCodeScenarioTest, ARefusalShowsTheServicesMessageAsSentOnThePanel) {
  service.Answer(std::string(GiftCodeManager::giftPath), 400,
                 R"({"message":"<size=150><color=red>已过期</color></size>"})");
  const AppResult run = runner.RunScenario(data, std::string(kRedeem) + "texts\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<json> dumps = run.Dumps();
  ASSERT_EQ(dumps.size(), 2u);
  const json& texts = dumps[1].at("texts");
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const json& entry) {
    return entry.at("path").get<std::string>().ends_with("GiftCodeUI/Root/Panel/answerText") &&
           entry.at("text") == "<size=150><color=red>已过期</color></size>";
  })) << texts;
}

}  // namespace
}  // namespace app_test
