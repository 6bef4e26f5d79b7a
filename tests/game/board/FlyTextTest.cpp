#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/FontSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/board/GamePlay.h"
#include "game/board/LightBoard.h"
#include "game/board/LightFlyText.h"
#include "game/board/Prop.h"
#include "uikit/UIManager.h"

namespace board_test {
namespace {

constexpr PropSlotType T = PropSlotType::Top;
constexpr double kFrame = 1.0 / 30;

class FlyTextTest : public BoardTest {
 protected:
  void Quiet() {
    StartGame();
    QuietBoard();
  }

  float Left() const { return board->centerPos.x - 3 * Cell(); }
  Vector3 TopExit(int lane) const { return {Left() + Cell() * static_cast<float>(lane + 1), Top(), 0}; }
  Vector3 BottomExit(int lane) const { return TopExit(lane) - Vector3{0, 6 * Cell(), 0}; }
  Vector3 LeftExit(int row) const { return {Left(), Top() - Cell() * static_cast<float>(row + 1), 0}; }
  Vector3 RightExit(int row) const { return LeftExit(row) + Vector3{6 * Cell(), 0, 0}; }

  std::vector<LightFlyText*> Shown() const {
    std::vector<LightFlyText*> shown;
    for (Transform* child : gamePlay->flyTextRoot->children()) {
      if (child->gameObject().activeSelf()) shown.push_back(child->gameObject().GetComponent<LightFlyText>());
    }
    return shown;
  }

  Rect ScreenRect(TextMesh& text) {
    FontSystem& fonts = engine.Subsystem<FontSystem>();
    return text.ScreenBounds(Camera::Main()->WorldToScreen(), fonts.Metrics(), fonts.revision());
  }

  // The board's frame on screen.
  Rect Frame() const {
    const Affine2D toScreen = Camera::Main()->WorldToScreen();
    const Vector2 low = toScreen.Apply({Left(), Top() - 6 * Cell()});
    const Vector2 high = toScreen.Apply({Left() + 6 * Cell(), Top()});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }
};

// Values leaving at one exit soon after each other show as one number with their sum; one
// leaving later waits for the number that follows, so the exit never shows two at once.
TEST_F(FlyTextTest, ValuesLeavingAtOneExitSoonAfterEachOtherShowAsOneNumber) {
  Quiet();
  gamePlay->ShowFlyText(TopExit(2), BigNumber(5.0));
  Play(0.2);
  gamePlay->ShowFlyText(TopExit(2) + Vector3{0, 0.01f, 0}, BigNumber(7.0));
  Play(kFrame);
  ASSERT_EQ(Shown().size(), 1u);
  LightFlyText& number = *Shown()[0];
  EXPECT_EQ(number.textMesh->text, "12.00");

  Play(0.4);  // past the time it takes values in
  gamePlay->ShowFlyText(TopExit(2), BigNumber(3.0));
  gamePlay->ShowFlyText(TopExit(2), BigNumber(1.0));
  Play(kFrame);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(number.textMesh->text, "12.00");
  EXPECT_EQ(number.Waiting(), BigNumber(4.0));

  Play(0.4);  // its life is over: the waiting values show in the next number at the exit
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(number.textMesh->text, "4.00");
  EXPECT_EQ(number.Waiting(), BigNumber::Zero);

  // Other exits have numbers of their own, from the pool once one is idle.
  gamePlay->ShowFlyText(LeftExit(0), BigNumber(2.0));
  EXPECT_EQ(Shown().size(), 2u);
  Play(1);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(gamePlay->flyTextList.size(), 2u);
  gamePlay->ShowFlyText(RightExit(4), BigNumber(2.0));
  gamePlay->ShowFlyText(BottomExit(0), BigNumber(2.0));
  EXPECT_EQ(gamePlay->flyTextRoot->childCount(), 2);
  EXPECT_TRUE(gamePlay->flyTextList.empty());
}

// A full board of long labels and a wide number at every exit: frame by frame through the
// numbers' pop, rise and fade, no two texts overlap and every number stays inside the frame.
TEST_F(FlyTextTest, NumbersAtEveryExitStayInsideTheFrameAndClearOfEachOtherAndOfLabels) {
  Quiet();
  for (int slot = 0; slot < 25; ++slot) Place(T, slot, slot % 2 ? kAddMulti : kReduceMulti, 40);
  const BigNumber wide(888.88, 9);
  for (int i = 0; i < 5; ++i) {
    for (const Vector3 exit : {TopExit(i), BottomExit(i), LeftExit(i), RightExit(i)}) gamePlay->ShowFlyText(exit, wide);
  }
  ASSERT_EQ(Shown().size(), 20u);
  const Rect frame = Frame();
  for (double t = 0; t < LightFlyText::kLife; t += kFrame) {
    SCOPED_TRACE("at " + std::to_string(t) + " s");
    std::vector<std::pair<std::string, Rect>> texts;
    for (const auto& object : engine.ActiveScene().allObjects()) {
      TextMesh* text = object->GetComponent<TextMesh>();
      if (!text || !object->activeInHierarchy() || text->text.empty()) continue;
      const Rect rect = ScreenRect(*text);
      texts.emplace_back(object->Path() + " " + text->text, rect);
      if (!object->GetComponent<LightFlyText>()) continue;
      EXPECT_GE(rect.xMin(), frame.xMin()) << texts.back().first;
      EXPECT_LE(rect.xMax(), frame.xMax()) << texts.back().first;
      EXPECT_GE(rect.yMin(), frame.yMin()) << texts.back().first;
      EXPECT_LE(rect.yMax(), frame.yMax()) << texts.back().first;
    }
    ASSERT_EQ(texts.size(), 45u);
    for (size_t a = 0; a < texts.size(); ++a) {
      for (size_t b = a + 1; b < texts.size(); ++b) {
        EXPECT_FALSE(Overlaps(texts[a].second, texts[b].second)) << texts[a].first << " | " << texts[b].first;
      }
    }
    engine.Frame(kFrame);
  }
}

// With less motion asked for, a number neither rises nor pops.
TEST_F(FlyTextTest, WithReducedMotionANumberKeepsStill) {
  Quiet();
  GameObject& object = engine.ActiveScene().CreateObject("UIManager");
  object.AddComponent<UIManager>().reducedMotion = true;
  gamePlay->ShowFlyText(TopExit(1), BigNumber(5.0));
  LightFlyText& number = *Shown().at(0);
  const Vector3 start = number.transform().position();
  for (int frame = 0; frame < 20; ++frame) {
    Play(kFrame);
    gamePlay->ShowFlyText(TopExit(1), BigNumber(1.0));
    EXPECT_EQ(number.transform().position(), start);
    EXPECT_EQ(number.transform().localScale(), Vector3::One());
  }
}

// Every prop's label is one line on its tile's band, under its symbol and inside its tile, for
// short and long values alike (a level-1 lossy lens's "-5 x2" once ran past its tile, and
// longer labels broke onto a second line over the symbol).
TEST_F(FlyTextTest, PropLabelsKeepToTheirTileUnderTheSymbolAtEveryLevel) {
  Quiet();
  int slot = 0;
  for (const int id : {kAdd, kMulti, kAddMulti, kReduceMulti, kScatte}) {
    for (const int level : {1, 9, 400}) {
      Prop& prop = Place(T, slot++, id, level);
      SCOPED_TRACE(prop.text->text);
      const Rect label = ScreenRect(*prop.text);
      const Affine2D toScreen = Camera::Main()->WorldToScreen();
      const Vector3 centre = prop.transform().position();
      const float side = prop.sr->size.x;
      // The tile takes the middle 0.875 of the prop's picture, the symbol reaches 0.0375 of it
      // below the centre.
      const Vector2 tileLow = toScreen.Apply({centre.x - 0.4375f * side, centre.y - 0.5f * side});
      const Vector2 tileHigh = toScreen.Apply({centre.x + 0.4375f * side, centre.y});
      const float symbolBottom = toScreen.Apply({centre.x, centre.y - 0.0375f * side}).y;
      EXPECT_GE(label.xMin(), tileLow.x);
      EXPECT_LE(label.xMax(), tileHigh.x);
      EXPECT_GE(label.yMin(), tileLow.y);
      EXPECT_LE(label.yMax(), symbolBottom);
    }
  }
}

}  // namespace
}  // namespace board_test
