/*
 * Drives the message box through the manager's one-button and two-button requests and injected
 * taps, then checks its texts, its visibility and the callbacks that ran. Callbacks made by Record
 * append their names to one list, so comparing it shows both which ran and in what order. The
 * fixture builds an engine and interface root for each test, so texts and callbacks do not carry
 * over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIRootFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "uikit/MessageBoxUI.h"

namespace {

class MessageBoxTest : public UIRootFixture {
 protected:
  MessageBoxUI& box = *manager.messageBoxUI;
  std::vector<std::string> calls;

  BasePanelUI::BtnEventCallBack Record(std::string name) {
    // The name is captured by copy, as the callback runs after this call has returned.
    return [this, name] { calls.push_back(name); };
  }
  bool CancelShown() const { return box.cancelButton->gameObject().activeSelf(); }
};

TEST_F(MessageBoxTest, OneButtonRunsItsCallbackAndHides) {
  manager.ShowOneBtnBox("网络未连接", "退出", Record("ok"));
  EXPECT_TRUE(box.IsShow());
  EXPECT_EQ(box.contentText->text, "网络未连接");
  EXPECT_EQ(box.okText->text, "退出");
  EXPECT_FALSE(CancelShown());

  Tap(box.okButton->gameObject());
  EXPECT_EQ(calls, std::vector<std::string>{"ok"});
  EXPECT_FALSE(box.IsShow());

  manager.ShowOneBtnBox("again", "", nullptr);  // no callback: the box only hides
  Tap(box.okButton->gameObject());
  // Still one entry: the null callback replaced the recorded one, which would otherwise have run
  // again.
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_FALSE(box.IsShow());
}

TEST_F(MessageBoxTest, TwoButtonsRunTheirOwnCallbacksAndKeepThem) {
  manager.ShowTwoBtnBox("确认兑换?", "兑换", "算了", Record("ok"), Record("cancel"));
  EXPECT_TRUE(CancelShown());
  EXPECT_EQ(box.okText->text, "兑换");
  EXPECT_EQ(box.cancelText->text, "算了");
  Tap(box.cancelButton->gameObject());
  EXPECT_EQ(calls, std::vector<std::string>{"cancel"});
  EXPECT_FALSE(box.IsShow());

  box.Show();  // the callbacks stay after use
  Tap(box.okButton->gameObject());
  EXPECT_EQ(calls, (std::vector<std::string>{"cancel", "ok"}));
}

TEST_F(MessageBoxTest, AnEmptyLabelKeepsWhatTheLastBoxSet) {
  manager.ShowTwoBtnBox("first", "好的", "不要", Record("ok"), Record("cancel"));
  manager.ShowOneBtnBox("second", "", Record("ok2"));
  EXPECT_EQ(box.okText->text, "好的");
  EXPECT_FALSE(CancelShown());
  // The cancel label dates from the first request and outlives the one-button box in between.
  manager.ShowTwoBtnBox("third", "", "", nullptr, nullptr);
  EXPECT_EQ(box.okText->text, "好的");
  EXPECT_EQ(box.cancelText->text, "不要");
}

TEST_F(MessageBoxTest, ANewRequestReplacesTextAndCallbacksButOneButtonKeepsTheCancelCallback) {
  manager.ShowTwoBtnBox("first", "", "", Record("ok1"), Record("cancel1"));
  manager.ShowOneBtnBox("second", "", Record("ok2"));
  EXPECT_EQ(box.contentText->text, "second");
  // The one-button box hides the cancel button, so its callback is called directly; ASSERT stops
  // the test first if it is empty.
  ASSERT_TRUE(box.CancelCallBack);
  box.CancelCallBack();
  Tap(box.okButton->gameObject());
  EXPECT_EQ(calls, (std::vector<std::string>{"cancel1", "ok2"}));
}

TEST_F(MessageBoxTest, TheCloseButtonHidesWithoutEitherCallback) {
  manager.ShowTwoBtnBox("close me", "", "", Record("ok"), Record("cancel"));
  Tap(box.closeBtn->gameObject());
  EXPECT_FALSE(box.IsShow());
  EXPECT_TRUE(calls.empty());
}

TEST_F(MessageBoxTest, ReleasingTheBoxDropsItsCallbacksAndDestroysIt) {
  manager.ShowTwoBtnBox("bye", "", "", Record("ok"), Record("cancel"));
  box.OnClose();
  EXPECT_FALSE(box.IsShow());
  EXPECT_FALSE(box.OKCallBack);
  EXPECT_FALSE(box.CancelCallBack);
  // No frame runs after OnClose, so the object is only marked for destruction and the box can
  // still be read.
  EXPECT_TRUE(box.gameObject().destroyRequested());
  EXPECT_TRUE(calls.empty());
}

}  // namespace
