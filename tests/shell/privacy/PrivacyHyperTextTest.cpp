/*
 * Checks that phrases registered on a privacy text act as links where they are drawn. The fixture
 * places the text on a canvas; Register ties a phrase to a callback that records the tap, and
 * MiddleOf finds a point on the phrase from the laid-out glyphs. Most tests pass that point
 * straight to ClickAt, and the last one turns it into a screen position and sends pointer events
 * through the event system.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "shell/privacy/PrivacyHyperText.h"
#include "uikit/UISkin.h"

namespace {

class PrivacyHyperTextTest : public ::testing::Test {
 protected:
  PrivacyHyperTextTest() {
    canvasObject.AddComponent<Canvas>();
    canvasObject.AddComponent<CanvasScaler>();
    hyper.fontSize = 40;
    hyper.color = Color{1, 1, 1, 1};
  }

  /// The middle of the `occurrence`-th (from 0) appearance of `phrase`, in the text's local units.
  Vector2 MiddleOf(const std::string& phrase, int occurrence = 0) {
    // Decoding to UTF-32 makes positions count characters instead of bytes, so they can index the
    // glyphs, which hold one entry per character. For the six characters of 《隐私政策》 the glyph taken
    // is at offset 3, 政.
    const std::u32string visible = DecodeUtf8(hyper.text);
    const std::u32string wanted = DecodeUtf8(phrase);
    size_t at = visible.find(wanted);
    for (int i = 0; i < occurrence; ++i) at = visible.find(wanted, at + 1);
    const PlacedGlyph& glyph = hyper.Layout().glyphs.at(at + wanted.size() / 2);
    // Half the advance is the glyph's middle across; 0.3 of its size above the baseline lies
    // within its body.
    return {glyph.x + glyph.advance / 2, glyph.baseline + glyph.size * 0.3f};
  }
  void Register(const std::string& phrase) {
    hyper.OnClick(phrase, Color{0, 0.5f, 1, 1}, [this](const std::string& tapped) { taps.push_back(tapped); });
  }

  Engine engine;
  // Each of these members is built from the one before it, so their order has to stay.
  Scene& scene = engine.LoadScene("Test");
  GameObject& canvasObject = scene.CreateObject("Canvas");
  PrivacyHyperText& hyper = UISkin::Child(canvasObject, "hyperText", {900, 600}).AddComponent<PrivacyHyperText>();
  std::vector<std::string> taps;
};

TEST_F(PrivacyHyperTextTest, OnlyTheFirstOccurrenceOfAPhraseIsALink) {
  hyper.text = "请阅读《隐私政策》。\n再读一次《隐私政策》和《用户协议》";
  Register("《隐私政策》");
  Register("《用户协议》");
  // A phrase the text lacks may be registered; it simply gets no link and does not disturb the
  // others.
  Register("《未出现》");

  EXPECT_TRUE(hyper.ClickAt(MiddleOf("《隐私政策》", 0)));
  EXPECT_FALSE(hyper.ClickAt(MiddleOf("《隐私政策》", 1)));
  EXPECT_TRUE(hyper.ClickAt(MiddleOf("《用户协议》")));
  EXPECT_FALSE(hyper.ClickAt(MiddleOf("再读")));
  EXPECT_EQ(taps, (std::vector<std::string>{"《隐私政策》", "《用户协议》"}));
}

TEST_F(PrivacyHyperTextTest, EmptyPhrasesAndMissingCallbacksAreIgnored) {
  hyper.OnClick("", [](const std::string&) {});
  hyper.OnClick("text", nullptr);
  EXPECT_TRUE(hyper.entries.empty());
  hyper.OnClick("text", [](const std::string&) {});
  ASSERT_EQ(hyper.entries.size(), 1u);
  // Without a colour argument the link takes the text's own colour.
  EXPECT_EQ(hyper.entries[0].Color, hyper.color);
}

TEST_F(PrivacyHyperTextTest, LinksFollowTheTextWhenItChanges) {
  hyper.text = "《用户协议》";
  Register("《用户协议》");
  EXPECT_TRUE(hyper.ClickAt(MiddleOf("《用户协议》")));
  // The phrase moves along the line and is not registered again, so its clickable area has to be
  // worked out anew from the same entry.
  hyper.text = "前面加了很多字之后才是《用户协议》";
  EXPECT_TRUE(hyper.ClickAt(MiddleOf("《用户协议》")));
  EXPECT_EQ(taps.size(), 2u);
  EXPECT_EQ(hyper.entries.size(), 1u);
}

TEST_F(PrivacyHyperTextTest, ATapOnTheScreenReachesTheLink) {
  hyper.text = "《隐私政策》";
  Register("《隐私政策》");
  EventSystem& events = engine.Subsystem<EventSystem>();
  // The frame and the forced canvas update settle the layout first; the corners read below depend
  // on it.
  engine.Frame(0.05);
  Canvas::ForceUpdateCanvases();
  // Find the link on screen through the text's own placement.
  const auto corners = RectTransform::Of(hyper.gameObject()).WorldCorners();
  const Vector2 local = MiddleOf("《隐私政策》");
  const Rect rect = hyper.rectTransform().rect();
  // Corners 0 and 2 are opposite, so their distance over the local size gives screen units per
  // local unit on each axis.
  const float sx = (corners[2].x - corners[0].x) / rect.width;
  const float sy = (corners[2].y - corners[0].y) / rect.height;
  // Local coordinates need not start at the corner, so rect.x and rect.y are subtracted before
  // scaling.
  const Vector2 screen{corners[0].x + (local.x - rect.x) * sx, corners[0].y + (local.y - rect.y) * sy};
  // Press and release at the same point make a tap; both wait in the queue until ProcessQueued.
  events.Inject(PointerEvent{PointerAction::Down, 0, screen, false});
  events.Inject(PointerEvent{PointerAction::Up, 0, screen, false});
  events.ProcessQueued();
  EXPECT_EQ(taps, std::vector<std::string>{"《隐私政策》"});
}

}  // namespace
