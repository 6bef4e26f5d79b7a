/*
 * Plays the level map through its buttons: a ring of positions to unlock, the confirmation that
 * charges for them, and the final purchase. A test first stores progress, since StartGame reads
 * it, then starts the game, sets the gold and presses buttons found by name or path. Unlocking
 * takes two steps, a press on the map and a press in the confirmation panel, and the gold is
 * checked at both. Results are read from the panels, the player data and the preferences store
 * together, so a change that reaches only one of them is caught.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/GamePlay.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "game/core/UConst.h"
#include "uikit/MessageBoxUI.h"
#include "uikit/UIManager.h"
#include "ui/main/BMMainPanel.h"
#include "ui/main/BMPanelCommon.h"
#include "ui/main/BMUIManager.h"
#include "ui/main/GameUIFixture.h"
#include "ui/panels/BMLevelPanel.h"
#include "ui/panels/BMNextLevelTipPanel.h"
#include "ui/panels/FinalCelebration.h"
#include "ui/panels/LevelPanelItem.h"

namespace game_ui_test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kAnimation = 0.4;  // a little more than the panels' 0.3 s

using Quad = std::array<Vector3, 4>;

// Whether two convex four-cornered shapes (turned rectangles) share some area: they do unless
// one side of either separates them.
bool QuadsOverlap(const Quad& a, const Quad& b) {
  // Projects both shapes on the normal of each side in turn; one normal on which the ranges do not
  // cross proves them apart. The corners must go round the shape in order, and the sides must have
  // a length, as a zero side projects everything to 0 and counts as separating.
  for (const Quad* shape : {&a, &b}) {
    for (size_t i = 0; i < 4; ++i) {
      const Vector3 edge = (*shape)[(i + 1) % 4] - (*shape)[i];
      // The normal is left unscaled, because both ranges stretch by the same factor and only their
      // order matters.
      const float nx = -edge.y, ny = edge.x;
      auto range = [&](const Quad& q) {
        float lo = 1e30f, hi = -1e30f;
        for (const Vector3& p : q) {
          lo = std::min(lo, p.x * nx + p.y * ny);
          hi = std::max(hi, p.x * nx + p.y * ny);
        }
        return std::pair{lo, hi};
      };
      const auto [aLo, aHi] = range(a);
      const auto [bLo, bHi] = range(b);
      // Touching is not overlapping: squares spanning x from 0 to 1 and from 1 to 2 give the
      // ranges -1..0 and -2..-1 on the shared side's normal, and the equal ends separate them.
      if (aHi <= bLo || bHi <= aLo) return false;
    }
  }
  return true;
}

class LevelPanelTest : public GameUITest {
 protected:
  BMLevelPanel& Panel() const { return *panels->levelPanel; }
  BMNextLevelTipPanel& Tip() const { return *panels->nextLevelPanel; }
  LevelPanelItem& Item(int index) const { return *Panel().itemList.at(static_cast<size_t>(index)); }
  // Lit and Mask read the image's own switch and Locked the object's own flag, so all three also
  // answer while the panel is hidden.
  bool Lit(int index) const { return Item(index).lightImage->enabled(); }
  bool Locked(int index) const { return Item(index).lockObj->activeSelf(); }
  bool Mask(int index) const { return Panel().maskList.at(static_cast<size_t>(index))->enabled(); }
  // PositionButton(2) gives item2/lockObj/levelBtn. The button sits under the lock object, so it
  // can be found only while that object is active.
  static std::string PositionButton(int index) { return "item" + std::to_string(index) + "/lockObj/levelBtn"; }

  // Call before StartGame; the tests use it to set up the progress that the game loads.
  void Store(const std::string& key, int value) { engine.Prefs().SetInt(key, value); }
  void StoreLevel(int level) { Store(std::string(UConst::Key_LevelId), level); }
  /// Opens the level panel from the main screen's button.
  void Open() {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(Press("levelBtn"));
    ASSERT_TRUE(Panel().IsShow());
    // Drops the sound of the opening press, so that a test sees only what its own presses play.
    TakeSounds();
  }
  /// Clicks an unlockable position with enough gold: the confirmation opens.
  void AskToUnlock(int index) {
    ASSERT_TRUE(Press(PositionButton(index)));
    Play(kAnimation);
    ASSERT_TRUE(Tip().IsShow());
    TakeSounds();
  }
  // A position in neither set must be dark and without a lock, so the two sets describe the whole
  // ring.
  void ExpectRing(const std::set<int>& open, const std::set<int>& unlockable) const {
    for (int i = 0; i < BMLevelPanel::kRingSize; ++i) {
      EXPECT_EQ(Item(i).isOpen, open.count(i) == 1) << i;
      EXPECT_EQ(Lit(i), open.count(i) == 1) << i;
      EXPECT_EQ(Locked(i), unlockable.count(i) == 1) << i;
    }
  }
  double MissionValue(MissionType type) const {
    for (const MissionData& mission : data->missionDataList) {
      if (mission.missionType == type) return mission.curValue.AsDouble();
    }
    // No mission counts below zero here, so -1 tells a missing mission from one that has not
    // advanced.
    return -1;
  }
};

// The ring is numbered outwards from position 0 in two directions, the even numbers one way and
// the odd ones the other, which makes 1 and 2 the neighbours of 0.
TEST_F(LevelPanelTest, AFreshGameHasPositionZeroOpenAndBothNeighboursUnlockable) {
  StartGame();
  Open();
  ExpectRing({0}, {1, 2});
  for (int i : {1, 2}) {
    EXPECT_EQ(Item(i).unlockCostText->text, player->nextLevelUnLockCost.ToText());
    // A new game holds less than the price.
    EXPECT_EQ(Item(i).unlockCostText->color, BMPanel::kTooDear);
  }
  EXPECT_EQ(player->nextLevelUnLockCost.ToText(), "50K");  // level 2's price in the shipped table
  for (int k = 0; k < BMLevelPanel::kRingSize; ++k) EXPECT_EQ(Mask(k), k == 0 || k == 1) << k;
  EXPECT_FALSE(Panel().finalRoot->activeSelf());
  // Only a position that can be unlocked takes a click.
  EXPECT_EQ(FindButton(PositionButton(0)), nullptr);
  EXPECT_EQ(FindButton(PositionButton(3)), nullptr);
  EXPECT_NE(FindButton(PositionButton(2)), nullptr);
}

TEST_F(LevelPanelTest, AnArcOfOpenPositionsShowsItsOuterSegmentsAndNeighbours) {
  // A position's key holds the level opened there: level 2 at position 2, level 3 at position 4.
  // Position 0 needs no key to be open.
  Store(LevelPanelItem::SavedLevelKey(2), 2);
  Store(LevelPanelItem::SavedLevelKey(4), 3);
  StoreLevel(3);
  StartGame();
  Open();
  // The open arc is 0, 2, 4, so the next free positions are 6 at one end and 1 at the other.
  ExpectRing({0, 2, 4}, {1, 6});
  EXPECT_EQ(Item(2).levelId, 2);
  EXPECT_EQ(Item(4).levelId, 3);
  // Position 6 may be unlocked but has no level yet, which reads as -1.
  EXPECT_EQ(Item(6).levelId, -1);
  for (int k = 0; k < BMLevelPanel::kRingSize; ++k) EXPECT_EQ(Mask(k), k == 0 || k == 5) << k;
}

TEST_F(LevelPanelTest, PositionsShowTheirLevelNumbersAndPricesClearOfThePath) {
  Store(LevelPanelItem::SavedLevelKey(2), 2);
  Store(LevelPanelItem::SavedLevelKey(4), 3);
  StoreLevel(3);
  StartGame();
  Open();
  // The corners below are only meaningful once the layout has run.
  Canvas::ForceUpdateCanvases();
  for (int i = 0; i < BMLevelPanel::kRingSize; ++i) {
    // Both unlockable positions show 4, as whichever is chosen becomes the level after the current
    // third one.
    const std::string expected = i == 0 ? "1" : i == 2 ? "2" : i == 4 ? "3" : (i == 1 || i == 6) ? "4" : "";
    EXPECT_EQ(Item(i).levelNumText->text, expected) << i;
  }
  // Every position laid out as if it could be unlocked, so each price's place is checked.
  for (int i = 0; i < BMLevelPanel::kRingSize; ++i) {
    const Quad price = RectTransform::Of(Item(i).unlockCostText->gameObject()).WorldCorners();
    const Quad number = RectTransform::Of(Item(i).levelNumText->gameObject()).WorldCorners();
    if (!Item(i).isOpen) {
      EXPECT_FALSE(QuadsOverlap(price, number)) << i;  // an open node shows no price
    }
    for (const Image* segment : Panel().maskList) {
      const Quad path = RectTransform::Of(segment->gameObject()).WorldCorners();
      EXPECT_FALSE(QuadsOverlap(price, path)) << "position " << i << ", " << segment->gameObject().name();
      EXPECT_FALSE(QuadsOverlap(number, path)) << "position " << i << ", " << segment->gameObject().name();
    }
  }
}

TEST_F(LevelPanelTest, UnlockingWithExactlyThePriceStartsTheNextLevelOnAClearedBoard) {
  StartGame();
  QuietBoard();
  // Buys three props and an income upgrade, so that there is something for the unlock to clear;
  // the gold is then set again to exactly the price.
  SetGold(1e6);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Press("newPropBtn"));
  player->UpgradeBaseIncome();
  ASSERT_EQ(gamePlay->bottomPropList.size(), 3u);
  SetGold(player->nextLevelUnLockCost.AsDouble());
  Open();
  EXPECT_EQ(Item(2).unlockCostText->color, BMPanel::kAffordable);

  ASSERT_TRUE(Press(PositionButton(2)));
  EXPECT_THAT(TakeSounds(), ElementsAre("BtnClick"));
  EXPECT_TRUE(Tip().IsShow());
  EXPECT_EQ(Tip().costText->text, "50K");
  EXPECT_EQ(Tip().curIndex, 2);
  Play(kAnimation);
  // The map has closed behind the confirmation, which is why the ring is checked only after
  // opening it again.
  EXPECT_FALSE(Panel().IsShow());

  ASSERT_TRUE(Press("nextBtn"));
  EXPECT_THAT(TakeSounds(), ElementsAre("BtnClick"));
  EXPECT_EQ(player->curLevelId, 2);
  // The whole 50K went on the price, so the 10.00 is what the new level begins with.
  EXPECT_EQ(player->goldCount.ToText(), "10.00");
  // The income upgrade bought above is lost with the old level.
  EXPECT_EQ(player->level_income, 1);
  EXPECT_TRUE(gamePlay->bottomPropList.empty());
  EXPECT_TRUE(gamePlay->topPropList.empty());
  EXPECT_EQ(gamePlay->sourceList.size(), 1u);
  // The chosen position is stored with its level, which is how the arc is rebuilt at the next
  // start.
  EXPECT_EQ(engine.Prefs().GetInt(LevelPanelItem::SavedLevelKey(2), -1), 2);
  EXPECT_EQ(MissionValue(MissionType::Level), 1);
  EXPECT_EQ(panels->bmMainPanel->levelText->text, "关卡:2");
  EXPECT_EQ(panels->bmMainPanel->goldCount->text, "10.00");
  Play(kAnimation);
  EXPECT_FALSE(Tip().IsShow());
  EXPECT_FALSE(Panel().IsShow());

  Open();
  // With 2 open, the free end on that side moves on to 4, while 1 stays free on the other.
  ExpectRing({0, 2}, {1, 4});
  EXPECT_EQ(Item(4).unlockCostText->text, "150K");  // now level 3's price
}

TEST_F(LevelPanelTest, APositionWithoutTheGoldRefusesAndStaysOnTheMap) {
  StartGame();
  QuietBoard();
  // One below the price, the nearest miss; the test above covers the exact price.
  SetGold(player->nextLevelUnLockCost.AsDouble() - 1);
  Open();
  ASSERT_TRUE(Press(PositionButton(1)));
  EXPECT_THAT(TakeTips(), ElementsAre("金币数量不足"));
  EXPECT_THAT(TakeSounds(), ElementsAre("Error"));
  EXPECT_FALSE(Tip().IsShow());
  EXPECT_TRUE(Panel().IsShow());
}

TEST_F(LevelPanelTest, ConfirmingAfterTheGoldFellOnlyLogsAndClosingReturnsToTheMap) {
  StartGame();
  QuietBoard();
  SetGold(player->nextLevelUnLockCost.AsDouble());
  Open();
  AskToUnlock(1);
  // The gold falls between the question and the answer, so only the second check, made on
  // confirming, can stop the purchase.
  SetGold(5);
  // Empties the log, so that the message expected below must come from the press.
  TakeErrors();
  ASSERT_TRUE(Press("nextBtn"));
  EXPECT_THAT(TakeErrors(), Contains("金币不足"));
  EXPECT_THAT(TakeSounds(), ElementsAre("BtnClick"));
  EXPECT_THAT(TakeTips(), IsEmpty());
  EXPECT_EQ(player->curLevelId, 1);
  EXPECT_EQ(Gold(), 5);
  // The refused confirmation stays open and has to be closed by hand.
  EXPECT_TRUE(Tip().IsShow());

  ASSERT_TRUE(Press("BMNextLevelTipPanel/MainRoot/AniRoot/CloseBtn"));
  EXPECT_THAT(TakeSounds(), ElementsAre("BtnClick"));
  Play(kAnimation);
  EXPECT_FALSE(Tip().IsShow());
  EXPECT_TRUE(Panel().IsShow());
  // The default comes back, so no level was stored for the position.
  EXPECT_EQ(engine.Prefs().GetInt(LevelPanelItem::SavedLevelKey(1), -1), -1);
}

TEST_F(LevelPanelTest, TheFinalAreaAppearsFromLevelTen) {
  // The level just below the limit; the tests that store 10 cover the limit itself.
  StoreLevel(9);
  StartGame();
  Open();
  EXPECT_FALSE(Panel().finalRoot->activeSelf());
  EXPECT_EQ(FindButton("finalBtn"), nullptr);
}

TEST_F(LevelPanelTest, TheFinalPurchaseCompletesTheGameOnce) {
  StoreLevel(10);
  StartGame();
  QuietBoard();
  Open();
  EXPECT_TRUE(Panel().finalRoot->activeSelf());
  EXPECT_TRUE(Panel().finalLock->activeSelf());
  EXPECT_FALSE(Panel().finalLight->activeSelf());
  EXPECT_EQ(Panel().finalCostText->text, "800M");
  EXPECT_EQ(Panel().finalCostText->color, BMPanel::kTooDear);
  EXPECT_TRUE(Panel().finalPrice->activeInHierarchy());
  EXPECT_FALSE(panels->bmMainPanel->finishedMark->activeInHierarchy());

  ASSERT_TRUE(Press("finalBtn"));
  EXPECT_THAT(TakeTips(), ElementsAre("金币数量不足"));
  EXPECT_THAT(TakeSounds(), ElementsAre("Error"));
  EXPECT_FALSE(player->isFinal);

  SetGold(800e6);
  // Refreshes the price at once, without waiting for a frame to notice the new gold.
  Panel().UpdateFinal();
  EXPECT_EQ(Panel().finalCostText->color, BMPanel::kAffordable);
  ASSERT_TRUE(Press("finalBtn"));
  EXPECT_THAT(TakeSounds(), ElementsAre("BtnClick"));
  EXPECT_TRUE(player->isFinal);
  EXPECT_EQ(engine.Prefs().GetInt(std::string(UConst::Key_IsFinal), -1), 1);
  // 800M less the price of 800M: holding exactly the price is enough.
  EXPECT_EQ(Gold(), 0);
  MessageBoxUI& box = *UIManager::Instance().messageBoxUI;
  ASSERT_TRUE(box.IsShow());
  EXPECT_EQ(box.contentText->text, "恭喜通关\n你已经打通所有关卡,最后问一句\n你相信光吗?");
  EXPECT_EQ(box.okText->text, "信");
  // The area and the main screen show the end at once, under the congratulations, and the
  // celebration plays in front of them.
  EXPECT_FALSE(Panel().finalLock->activeSelf());
  EXPECT_TRUE(Panel().finalLight->activeSelf());
  EXPECT_TRUE(panels->bmMainPanel->finishedMark->activeInHierarchy());
  ASSERT_NE(Panel().celebration, nullptr);
  EXPECT_TRUE(Panel().celebration->isPlaying());
  EXPECT_TRUE(Panel().celebration->gameObject().activeInHierarchy());

  ASSERT_TRUE(Press("MessageBox/Root/Window/OkBtn"));
  EXPECT_THAT(TakeSounds(), ElementsAre("BtnClick"));
  EXPECT_FALSE(box.IsShow());
  EXPECT_FALSE(Panel().finalLock->activeSelf());
  EXPECT_TRUE(Panel().finalLight->activeSelf());

  // Far more than the price, so the refusal below can only come from the game being complete
  // already.
  SetGold(1e12);
  // Waits out the interval between tips and empties the list, so that the one checked next belongs
  // to the press below.
  Play(UIManager::kFlyTipInterval);
  TakeTips();
  ASSERT_TRUE(Press("finalBtn"));
  EXPECT_THAT(TakeTips(), ElementsAre("已经通关"));
  EXPECT_THAT(TakeSounds(), ElementsAre("Error"));
  EXPECT_EQ(Gold(), 1e12);
}

TEST_F(LevelPanelTest, TheFinalAreaShowsTheEndWhenTheCongratulationsAreClosedWithTheX) {
  StoreLevel(10);
  StartGame();
  QuietBoard();
  SetGold(800e6);
  Open();
  ASSERT_TRUE(Press("finalBtn"));
  // Closes the box without answering it; the purchase was made before the box opened, so the end
  // state must not depend on the OK button.
  ASSERT_TRUE(Press("MessageBox/Root/Window/CloseBtn"));
  EXPECT_FALSE(UIManager::Instance().messageBoxUI->IsShow());
  EXPECT_FALSE(Panel().finalLock->activeSelf());
  EXPECT_TRUE(Panel().finalLight->activeSelf());
  // The bought button says the game is complete in place of its price.
  EXPECT_FALSE(Panel().finalPrice->activeSelf());
  EXPECT_TRUE(Panel().finalDone->activeInHierarchy());
  EXPECT_EQ(Panel().finalDone->GetComponent<Text>()->text, "全部通关");

  // The celebration ends by itself and takes no clicks meanwhile.
  Play(FinalCelebration::kSeconds + 0.1);
  EXPECT_FALSE(Panel().celebration->isPlaying());
  EXPECT_FALSE(Panel().celebration->gameObject().activeInHierarchy());

  // Reopened later, it looks the same.
  Panel().Hide();
  // Lets the hiding finish, so that Open really shows the panel anew.
  Play(1);
  Open();
  EXPECT_FALSE(Panel().finalLock->activeSelf());
  EXPECT_FALSE(Panel().finalPrice->activeSelf());
  EXPECT_TRUE(Panel().finalDone->activeInHierarchy());
}

TEST_F(LevelPanelTest, AFinishedGameIsMarkedOnTheMainScreenFromTheStart) {
  Store(std::string(UConst::Key_IsFinal), 1);
  StoreLevel(10);
  StartGame();
  // Checked before any panel opens: the mark comes from the stored flag alone.
  EXPECT_TRUE(panels->bmMainPanel->finishedMark->activeInHierarchy());
  Open();
  EXPECT_TRUE(Panel().finalDone->activeInHierarchy());
  EXPECT_FALSE(Panel().finalPrice->activeInHierarchy());
  EXPECT_FALSE(Panel().celebration->isPlaying()) << "only the purchase itself celebrates";
}

TEST_F(LevelPanelTest, TheUnlockPriceColourFollowsTheGoldWhileThePanelIsOpen) {
  StartGame();
  QuietBoard();
  SetGold(0);
  Open();
  ASSERT_TRUE(Locked(1));
  // Holds on to one text throughout, so the colour must change on the existing item.
  const Text& unlockCost = *Panel().itemList[1]->unlockCostText;
  ASSERT_EQ(unlockCost.color, BMPanel::kTooDear);
  SetGold(1e12);
  // No refresh is called by hand here; the running panel has to notice the gold itself, and below
  // it must also turn back.
  Play(0.1);
  EXPECT_EQ(unlockCost.color, BMPanel::kAffordable);
  SetGold(0);
  Play(0.1);
  EXPECT_EQ(unlockCost.color, BMPanel::kTooDear);
}

TEST_F(LevelPanelTest, TheFinalPriceColourFollowsTheGoldWhileThePanelIsOpen) {
  StoreLevel(10);
  StartGame();
  QuietBoard();
  SetGold(0);
  Open();
  ASSERT_EQ(Panel().finalCostText->color, BMPanel::kTooDear);
  // Exactly the price counts as affordable.
  SetGold(800e6);
  Play(0.1);
  EXPECT_EQ(Panel().finalCostText->color, BMPanel::kAffordable);
}

TEST_F(LevelPanelTest, TheLastLevelOfTheTableHasNoNextLevelToStart) {
  // A store that reached the last level without the ring's keys (written by an older game)
  // leaves positions to unlock; they must not start a level the table does not have.
  StoreLevel(static_cast<int>(tables.levelDB.dataList.size()));
  StartGame();
  // Gold is plentiful, so the refusal is about the missing level and not about the price.
  SetGold(1e12);
  Open();
  ASSERT_TRUE(Locked(1));
  ASSERT_TRUE(Press(PositionButton(1)));
  EXPECT_THAT(TakeSounds(), ElementsAre("Error"));
  EXPECT_FALSE(Tip().IsShow());
  EXPECT_EQ(player->curLevelId, static_cast<int>(tables.levelDB.dataList.size()));
  // Nothing was charged for the refused press.
  EXPECT_EQ(Gold(), 1e12);
}

}  // namespace
}  // namespace game_ui_test
