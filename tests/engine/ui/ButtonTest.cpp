/*
 * Sends queued pointer events and direct clicks at one button and checks the click count, its look
 * and the selection. Pointer input takes effect when the queue is processed, by ProcessQueued or
 * by a frame. The fixture's listener counts clicks, so a test can tell a click that was delivered
 * from one that was acted on.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

class ButtonTest : public UiTest {
 protected:
  RectTransform& rect = MakeRect("button", canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100});
  Image& image = rect.gameObject().AddComponent<Image>();
  Button& button = rect.gameObject().AddComponent<Button>();
  int clicks = 0;

  void SetUp() override { button.onClick.AddListener([this] { ++clicks; }); }
};

// The 200 × 100 button is centred on the 1080 × 1920 screen and covers 440 to 640 by 910 to 1010;
// kOff lies outside it.
constexpr Vector2 kOn{540, 960};
constexpr Vector2 kOff{900, 300};

TEST_F(ButtonTest, PressAndReleaseOnTheButtonClicksOnce) {
  Tap(kOn);
  EXPECT_EQ(clicks, 1);
  Press(kOn);
  Lift(kOff);  // released elsewhere: no click
  Press(kOff);
  Lift(kOn);  // pressed elsewhere: no click
  events.ProcessQueued();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ALabelOnTheButtonPassesTheClickUp) {
  // Anchored to all four corners with no size delta, the label covers the whole button and lies
  // over it at the tapped point.
  RectTransform& label = MakeRect("label", rect.gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  label.gameObject().AddComponent<Text>().text = "购买";
  Tap(kOn);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, DisabledButtonsIgnoreClicksAndShowTheDisabledLook) {
  button.interactable = false;
  Tap(kOn);
  EXPECT_TRUE(events.Click(rect.gameObject()));  // reached, and ignored
  EXPECT_EQ(clicks, 0);
  engine.Frame(0.1);
  EXPECT_EQ(image.tint, button.colors.disabledColor);

  button.interactable = true;
  // Unlike interactable = false, a disabled component doesn't take the click at all, so Click
  // returns false.
  button.SetEnabled(false);
  Tap(kOn);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(events.Click(rect.gameObject()));

  button.SetEnabled(true);
  rect.gameObject().SetActive(false);
  Tap(kOn);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, PressedAndSpriteSwapLooks) {
  button.transition = SelectionTransition::SpriteSwap;
  button.spriteState.pressedSprite = Sprite{"UI/btn_down"};
  button.spriteState.disabledSprite = Sprite{"UI/btn_off"};
  image.sprite = Sprite{"UI/btn"};
  Press(kOn);
  events.ProcessQueued();
  EXPECT_EQ(image.activeSprite().path, "UI/btn_down");
  Lift(kOn);
  events.ProcessQueued();
  EXPECT_EQ(image.activeSprite().path, "UI/btn");
  button.interactable = false;
  // Applies the look at once after the flag is set directly; the test above lets a frame do it.
  button.ApplyTransition();
  EXPECT_EQ(image.activeSprite().path, "UI/btn_off");
}

TEST_F(ButtonTest, DriverClickTakesThePointerPath) {
  EXPECT_TRUE(events.Click(rect.gameObject()));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(events.currentSelectedGameObject(), &rect.gameObject());
  GameObject& plain = scene.CreateObject("plain", &canvasObject.transform());
  EXPECT_FALSE(events.Click(plain));
}

TEST_F(ButtonTest, AClickThatDestroysTheButtonLeavesNoDanglingPress) {
  // Added after the counting listener, so the click is counted and the object is then destroyed
  // while its own event runs.
  button.onClick.AddListener([this] { engine.Destroy(rect.gameObject()); });
  Press(kOn);
  engine.Frame(0.1);
  Lift(kOn);
  engine.Frame(0.1);  // clicked and destroyed at the end of this frame
  // Uses the spot where the button was: the count must stay at 1 and nothing may remain selected.
  Press(kOn);
  MoveTo(kOff);
  Lift(kOff);
  engine.Frame(0.1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
}

}  // namespace
