#pragma once

class BMLevelPanel;
class BMNextLevelTipPanel;
class FinalCelebration;
class GameObject;

/// The built level map and its confirmation.
struct LevelPanels {
  BMLevelPanel& levelPanel;
  BMNextLevelTipPanel& nextLevelPanel;
};

/// Builds the level pop-up over `parent` (ten ring positions "item0" … "item9", each with its
/// lit picture, its lock "lockObj" carrying the price and the position's button "levelBtn",
/// so only a position that can be unlocked takes a click; the ten path segments; the final
/// area with "finalBtn" in the middle of the ring), and in front of it the confirmation with
/// the price and "nextBtn". Both start hidden.
LevelPanels BuildLevelPanels(GameObject& parent);

/// The celebration of the final purchase, hidden, as the last child of `canvasRoot` (the
/// interface's root canvas), so it plays in front of every panel and box.
FinalCelebration& BuildFinalCelebration(GameObject& canvasRoot);
