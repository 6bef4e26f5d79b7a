/*
 * Drives the gift code panel against a fake service and checks which codes are sent and how
 * answers reach the player. The fixture sets the service's answer, starts the panel and opens it
 * with a callback that records the answer and hides the panel. Submit then types a code, presses
 * OK and runs frames until no request is active. A derived fixture swaps in a refusing answer, so
 * the same path ends in text on the panel or in a fly tip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/giftcode/GiftCodeFixture.h"
#include "shell/giftcode/GiftCodeUI.h"

namespace {

using namespace giftcode_test;

class GiftCodeUITest : public GiftCodeFixture {
 protected:
  explicit GiftCodeUITest(int status = 200, const std::string& answer = R"({"content_obj":[{"name":"金币","number":5}]})") {
    service.Answer(std::string(GiftCodeManager::giftPath), status, answer);
    GameObject& object = engine.ActiveScene().Instantiate(GiftCodeUI::MakeTemplate());
    object.SetActive(true);
    panel = object.GetComponent<GiftCodeUI>();
    engine.Frame(1.0 / 30);  // the panel starts and wires its buttons
    // This callback hides the panel after an accepted code, so a test that submits again
    // afterwards first calls Show.
    panel->Show([this](const GCResponseData& data) {
      answers.push_back(data);
      panel->Hide();
    });
  }

  /// Types `typed`, presses OK and lets any request finish; the gift codes the service received.
  std::vector<std::string> Submit(const std::string& typed) {
    // The result covers each request since the test began, not just this one, so a refused code
    // shows up as an unchanged list.
    panel->inputField->SetText(typed);
    panel->okBtn->onClick.Invoke();
    PumpFrames(engine, [&] { return engine.Subsystem<HttpSystem>().activeCount() == 0; });
    std::vector<std::string> codes;
    for (const ReceivedRequest& request : service.Received()) {
      // The 10 is the length of "gift_code=", so the value starts right after it. When no '&'
      // follows, the length passed to substr runs past the end and the rest of the body is taken.
      const size_t at = request.body.find("gift_code=") + 10;
      codes.push_back(request.body.substr(at, request.body.find('&', at) - at));
    }
    return codes;
  }

  GiftCodeUI* panel = nullptr;
};

TEST_F(GiftCodeUITest, OnlyCodesOfTenToFifteenCharactersAreSent) {
  EXPECT_TRUE(Submit("ABCDEFGHI").empty());         // 9
  EXPECT_TRUE(Submit("ABCDEFGHIJKLMNOP").empty());  // 16
  // The refusal is answered on the panel, beside the code, not in a tip elsewhere.
  EXPECT_EQ(panel->answerText->text, "Please enter a valid gift code");
  EXPECT_TRUE(TipTexts().empty());
  EXPECT_EQ(panel->inputField->text(), "");
  EXPECT_TRUE(panel->IsShow());

  EXPECT_EQ(Submit("ABCDEFGHIJ"), std::vector<std::string>{"ABCDEFGHIJ"});
  // The accepted code above closed the panel through the fixture's callback. This opening replaces
  // that callback, so later answers are not recorded in answers.
  panel->Show([](const GCResponseData&) {});
  EXPECT_EQ(Submit("ABCDEFGHIJKLMNO"), (std::vector<std::string>{"ABCDEFGHIJ", "ABCDEFGHIJKLMNO"}));
}

TEST_F(GiftCodeUITest, BlanksAroundTheCodeAreNeitherSentNorCounted) {
  // Nine letters and six blanks make 15 characters, which would be within the limit if blanks
  // counted.
  EXPECT_TRUE(Submit("   ABCDEFGHI   ").empty());
  // U+3000 is the full-width space of Chinese input, which has to be trimmed like a blank or a
  // tab.
  EXPECT_EQ(Submit(" \u3000ABCDEFGHIJKLMNO\t "), std::vector<std::string>{"ABCDEFGHIJKLMNO"});
}

// A service that refuses every code.
class RefusingServiceTest : public GiftCodeUITest {
 protected:
  RefusingServiceTest() : GiftCodeUITest(400, R"({"error":"x","message":"<b>expired</b>"})") {}
};

// The service's refusal is answered on the open panel; once the panel is closed, a late answer
// is a fly tip.
TEST_F(RefusingServiceTest, TheRefusalIsAnsweredOnTheOpenPanel) {
  Submit("GIFT2024ABCD");
  EXPECT_EQ(panel->answerText->text, "<b>expired</b>");
  EXPECT_FALSE(panel->answerText->supportRichText) << "the service's words are shown as sent";
  EXPECT_TRUE(TipTexts().empty());
  EXPECT_TRUE(panel->IsShow());

  panel->inputField->SetText("GIFT2024ABCD");
  panel->okBtn->onClick.Invoke();
  // The panel closes before any frame runs, while the request is still under way, so its answer
  // finds no open panel.
  panel->Hide();
  PumpFrames(engine, [&] { return engine.Subsystem<HttpSystem>().activeCount() == 0; });
  EXPECT_EQ(TipTexts(), std::vector<std::string>{"<b>expired</b>"});
}

TEST_F(GiftCodeUITest, TheCallbackCreditsAndClosesThePanel) {
  Submit("GIFT2024ABCD");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].content_obj[0].number, 5);
  EXPECT_FALSE(panel->IsShow());
}

TEST_F(GiftCodeUITest, TextsFollowTheLanguageAndTheBackButtonHides) {
  EXPECT_EQ(panel->okText->text, "OK");
  EXPECT_EQ(panel->tipText->text, "Enter your gift code");
  Localization::Instance().SetLanguage(AppLanguage::Chinese);
  panel->inputField->SetText("left over");
  // The texts are read after a new Show, so the test ties the language change to opening the
  // panel, not to one already open.
  panel->Show([](const GCResponseData&) {});
  EXPECT_EQ(panel->okText->text, "确定");
  EXPECT_EQ(panel->tipText->text, "请输入兑换码");
  EXPECT_EQ(panel->inputField->text(), "");
  Submit("short");
  EXPECT_EQ(panel->answerText->text, "请输入正确的兑换码");
  panel->Show([](const GCResponseData&) {});
  EXPECT_EQ(panel->answerText->text, "") << "a new opening starts without the old answer";
  panel->backBtn->onClick.Invoke();
  EXPECT_FALSE(panel->IsShow());
}

}  // namespace
