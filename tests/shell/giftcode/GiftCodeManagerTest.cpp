/*
 * Redeems codes against a local service whose answers are set per path, and follows each one to
 * its outcome. A readable answer reaches the callback, a refusal shows the service's own message,
 * and anything unreadable shows the network tip. The tests set the answer before redeeming, then
 * compare the form that was sent, the answers handed over, the tips and the log. The last test
 * needs no service, since it calls the choice of player id directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/digest/Digest.h"
#include "shell/giftcode/GiftCodeFixture.h"

namespace {

using namespace giftcode_test;
using GiftCodeManagerTest = GiftCodeFixture;

TEST_F(GiftCodeManagerTest, AcceptedCodeSendsTheSignedFormAndHandsOverEveryEntry) {
  service.Answer(std::string(GiftCodeManager::giftPath), 200,
                 R"({"activity_id":"a1","nonce_str":"n0nc3","timestamp":1700000000,"success":true,"error":0,
                     "content":{"name":"金币","number":100},
                     "content_obj":[{"name":"金币","number":100},{"name":"钻石","number":3},{"name":"金币","number":50}]})");
  host.channel = EChannelType::TapTap;  // no TapTap login: the user time id goes instead
  Redeem("GIFT2024ABCD");

  const auto received = service.Received();
  ASSERT_EQ(received.size(), 1u);
  // The signature is SHA-1 of "1700000000" + nonce + client id, worked out independently.
  EXPECT_EQ(received[0].body,
            "client_id=CID-42&gift_code=GIFT2024ABCD&character_id=1700000000250123&nonce_str=n0nc3"
            "&timestamp=1700000000&sign=e761a99c93d53f57e071523569c1c46bdd8f4d7a");
  EXPECT_EQ(host.loading, (std::vector<std::string>{"show:Redeeming…", "hide"}));
  ASSERT_EQ(answers.size(), 1u);
  // Entries with the same name are handed over separately and not merged, so the two gold entries
  // add up to 100 + 50 = 150, while the single content entry keeps its own 100.
  double gold = 0;
  for (const GCResponseContent& entry : answers[0].content_obj) {
    if (entry.name == "金币") gold += entry.number.value_or(0);
  }
  EXPECT_EQ(gold, 150);
  EXPECT_EQ(answers[0].content.number, 100);
  EXPECT_TRUE(answers[0].success);
  EXPECT_TRUE(ui.flyTips.empty());
}

TEST_F(GiftCodeManagerTest, SuccessWithoutItemsStillRunsTheCallback) {
  service.Answer(std::string(GiftCodeManager::giftPath), 200, R"({"success":true,"unknown":[1,2]})");
  Redeem("GIFT2024ABCD");
  ASSERT_EQ(answers.size(), 1u);
  // Missing items come through as an empty list and an empty name, which a callback has to expect.
  EXPECT_TRUE(answers[0].content_obj.empty());
  EXPECT_EQ(answers[0].content.name, "");
}

TEST_F(GiftCodeManagerTest, RefusalShowsTheServiceMessageAsSent) {
  service.Answer(std::string(GiftCodeManager::giftPath), 400,
                 R"({"error":"invalid_code","message":"<size=150><color=red>兑换码已过期</color></size>","info":{"dev_message":"expired","hint":""}})");
  Redeem("GIFT2024ABCD");
  EXPECT_TRUE(answers.empty());
  ASSERT_EQ(ui.flyTips.size(), 1u);
  EXPECT_EQ(ui.flyTips[0].text, "<size=150><color=red>兑换码已过期</color></size>");
  // The service's tags stay in the text and the tip is marked Plain; the two belong together, so
  // neither may change alone.
  EXPECT_EQ(ui.flyTips[0].markup, TextMarkup::Plain);
  EXPECT_FLOAT_EQ(ui.flyTips[0].seconds, 2.0f);
}

TEST_F(GiftCodeManagerTest, FailuresWithoutAReadableAnswerShowTheNetworkTip) {
  // Each kind of failure gets its own path prefix, so one service can serve them all side by side.
  service.Answer("/garbage" + std::string(GiftCodeManager::giftPath), 500, "<html>Internal error", "text/html");
  // One byte more than 1 MiB, which is the smallest body over the limit, and sent with status 200
  // so that only the size can fail it.
  service.Answer("/big" + std::string(GiftCodeManager::giftPath), 200, std::string(1024 * 1024 + 1, ' '));
  service.Answer("/bad" + std::string(GiftCodeManager::giftPath), 200, "not json");
  // 7e777 is beyond the range of a double, and here that spoils the whole answer, although success
  // is true and the rest is well formed.
  service.Answer("/huge" + std::string(GiftCodeManager::giftPath), 200,
                 R"({"success":true,"content_obj":[{"name":"金币","number":7e777}]})");
  SilentListener silent;
  const std::vector<std::string> bases = {service.Url("/garbage"), service.Url("/big"), service.Url("/bad"),
                                          service.Url("/huge"), silent.Url()};
  for (const std::string& base : bases) {
    manager->giftUrl = base + std::string(GiftCodeManager::giftPath);
    Redeem("GIFT2024ABCD");
  }
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(TipTexts(), std::vector<std::string>(bases.size(), "Could not redeem the code. Please check your network and try again."));

  Localization::Instance().SetLanguage(AppLanguage::ChineseTraditional);
  // The address still points at the last base of the loop, so this request fails too and its tip
  // comes in the new language.
  Redeem("GIFT2024ABCD");
  EXPECT_EQ(TipTexts().back(), "兌換失敗，請檢查網路後重試");
}

// 100,000 nested lists, 200 KB, under the size cap: read and logged without walking them.
TEST_F(GiftCodeManagerTest, ADeeplyNestedAnswerIsRefusedAndNotLoggedWhole) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The sign stands at the very start of the body, so even a log of its first few characters would
  // give it away.
  service.Answer(std::string(GiftCodeManager::giftPath), 200, R"({"sign":"s3cret","x":)" + deep + "}");
  LogLines log;
  Redeem("GIFT2024ABCD");
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(TipTexts(), std::vector<std::string>{"Could not redeem the code. Please check your network and try again."});
  EXPECT_FALSE(log.AnyContains("s3cret"));
  EXPECT_FALSE(log.AnyContains("[[[["));
}

TEST_F(GiftCodeManagerTest, RequestsInTheSameSecondSignAlike) {
  service.Answer(std::string(GiftCodeManager::giftPath), 200, "{}");
  Redeem("GIFT2024ABCD");
  // The clock starts at .250 of the second, so 600 ms lead to .850 and the timestamp stays
  // 1700000000; another 400 ms reach 1.250 and make it 1700000001.
  engine.Device().Advance(600);  // 22:13:20.850, the same second
  Redeem("GIFT2024ABCD");
  engine.Device().Advance(400);  // the next second
  Redeem("GIFT2024ABCD");
  const auto received = service.Received();
  ASSERT_EQ(received.size(), 3u);
  EXPECT_EQ(received[0].body, received[1].body);
  // The same signature as for the accepted code above, because the second, the nonce and the
  // client id are the same.
  EXPECT_NE(received[1].body.find("sign=e761a99c"), std::string::npos);
  EXPECT_NE(received[2].body.find("timestamp=1700000001&sign=" + Digest::Sha1Hex("1700000001n0nc3CID-42")),
            std::string::npos);
}

TEST_F(GiftCodeManagerTest, TheNonceNeverReachesTheLog) {
  // The service repeats the nonce in its answer, so the check covers logging of the answer as well
  // as of the request.
  service.Answer(std::string(GiftCodeManager::giftPath), 200, R"({"nonce_str":"n0nc3","content":{"name":"金币","number":1}})");
  LogLines log;
  Redeem("GIFT2024ABCD");
  // Shows that the redemption was logged at all, without which the missing nonce would prove
  // nothing.
  EXPECT_TRUE(log.AnyContains("兑换成功："));
  EXPECT_TRUE(log.Has("兑换成功：金币 数量1"));
  EXPECT_FALSE(log.AnyContains(nonce));
}

TEST_F(GiftCodeManagerTest, ALaterRequestTakesOverTheCallback) {
  // An empty object is enough to run the callback; no success flag is needed.
  service.Answer(std::string(GiftCodeManager::giftPath), 200, "{}");
  std::vector<std::string> calls;
  // Both requests leave before any frame is pumped. The manager keeps one callback for all of
  // them, so the second replaces the first and then runs once for each answer.
  manager->UseGiftCode("FIRST12345", [&](const GCResponseData&) { calls.push_back("first"); });
  manager->UseGiftCode("SECOND1234", [&](const GCResponseData&) { calls.push_back("second"); });
  ASSERT_TRUE(PumpFrames(engine, [&] { return calls.size() == 2; }));
  EXPECT_EQ(calls, (std::vector<std::string>{"second", "second"}));
}

TEST(GiftCodePlayerIdTest, ChannelPicksTheLoginAndFallsBackToTheUserTimeId) {
  struct Case {
    EChannelType channel;
    std::string tap, kb, expected;
  };
  // A login counts only on its own channel: on TapTap with no tap login the kb login is not
  // borrowed, and the user time id goes instead. Channels without a login use the user time id
  // whatever else is filled in.
  const Case cases[] = {
      {EChannelType::TapTap, "tap-7", "kb-9", "tap-7"}, {EChannelType::TapTap, "", "kb-9", "utid"},
      {EChannelType::HYKB, "tap-7", "kb-9", "kb-9"},    {EChannelType::HYKB, "tap-7", "", "utid"},
      {EChannelType::GooglePlay, "tap-7", "kb-9", "utid"}, {EChannelType::None, "tap-7", "kb-9", "utid"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GiftCodeManager::ChoosePlayerId(c.channel, c.tap, c.kb, "utid"), c.expected) << ToName(c.channel);
  }
}

}  // namespace
