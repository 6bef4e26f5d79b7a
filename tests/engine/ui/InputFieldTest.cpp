/*
 * Types into a text field through injected text and key events and compares the stored text, the
 * label and the reported edits. A tap on the box gives focus, without which typed text is dropped;
 * Enter or a press elsewhere ends the edit and reports the text once. Text still being composed
 * shows in the label but not in the stored text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

class InputFieldTest : public UiTest {
 protected:
  RectTransform& box = MakeRect("code", canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {500, 80});
  Text& label = MakeRect("label", box.gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}).gameObject().AddComponent<Text>();
  Text& hint = MakeRect("hint", box.gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}).gameObject().AddComponent<Text>();
  InputField& field = box.gameObject().AddComponent<InputField>();
  std::vector<std::string> ended;

  void SetUp() override {
    box.gameObject().AddComponent<Image>();
    field.textComponent = &label;
    field.placeholder = &hint;
    field.onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
  }
  // With composing set, the text is provisional, and a later event replaces it.
  void Type(const std::string& text, bool composing = false) {
    events.Inject(TextInputEvent{text, composing, 0});
    events.ProcessQueued();
  }
  void Key(Key key) {
    events.Inject(KeyEvent{key});
    events.ProcessQueued();
  }
};

TEST_F(InputFieldTest, TypingNeedsFocusAndEditsAtTheCaret) {
  Type("ignored");
  EXPECT_EQ(field.text(), "");
  Tap({540, 960});
  EXPECT_TRUE(field.isFocused());
  EXPECT_TRUE(events.WantsTextInput());
  Type("ab<b>");
  // The caret starts at the end. Left puts it before the ">", Backspace removes the "b", and "c"
  // goes in there.
  Key(Key::Left);
  Key(Key::Backspace);
  Type("c");
  EXPECT_EQ(field.text(), "ab<c>");
  EXPECT_EQ(label.text, "ab<c>");
  // Rich text is off so that typed angle brackets show as they are.
  EXPECT_FALSE(label.supportRichText);
  EXPECT_FALSE(hint.enabled());
  Key(Key::Enter);
  EXPECT_FALSE(field.isFocused());
  EXPECT_FALSE(events.WantsTextInput());
  EXPECT_EQ(ended, (std::vector<std::string>{"ab<c>"}));
}

TEST_F(InputFieldTest, CompositionShowsUntilTheInputMethodCommits) {
  Tap({540, 960});
  Type("礼");
  Type("pin", true);
  EXPECT_EQ(field.text(), "礼");
  EXPECT_EQ(label.text, "礼pin");
  Key(Key::Backspace);  // the input method is still composing: the text stays
  Type("品", false);
  EXPECT_EQ(field.text(), "礼品");
  EXPECT_EQ(label.text, "礼品");
  EXPECT_EQ(field.compositionString(), "");
}

TEST_F(InputFieldTest, ContentTypeAndLimitFilterTypedText) {
  field.contentType = ContentType::Alphanumeric;
  field.characterLimit = 6;
  Tap({540, 960});
  // Characters are filtered before the limit counts them: "ab12cd345" remains, and its first six
  // are kept.
  Type("ab-12 礼cd345");
  EXPECT_EQ(field.text(), "ab12cd");
  field.contentType = ContentType::IntegerNumber;
  // Text set by code is filtered too. The minus is kept only in front, and the letter goes.
  field.SetText("-12a3-");
  EXPECT_EQ(field.text(), "-123");
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEdit) {
  Tap({540, 960});
  Type("X1");
  // The box covers 290 to 790 by 920 to 1000, so this point is outside it.
  Tap({100, 100});
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"X1"}));
  Type("more");
  EXPECT_EQ(field.text(), "X1");
}

}  // namespace
