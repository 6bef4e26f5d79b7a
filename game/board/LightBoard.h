#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "framework/Singleton.h"

class SpriteRenderer;

/// The geometry of the play field, computed once per launch from the screen area left free for
/// the board: a square grid of xCount × yCount cells centred on x = 0 with the tray of bottom
/// slots below it, the grid lines, the four edges (boundary objects), and the positions of
/// the light sources, the 25 board slots and the 18 tray slots. World units, z = 0.
class LightBoard : public Singleton<LightBoard> {
 public:
  // Scene links.
  Transform* screenTL = nullptr;  ///< markers of the free screen area; positions in screen pixels
  Transform* screenTR = nullptr;
  Transform* screenBL = nullptr;
  Transform* screenBR = nullptr;
  Transform* boardTL = nullptr;  ///< moved to the board's corners in world space
  Transform* boardTR = nullptr;
  Transform* boardBL = nullptr;
  Transform* boardBR = nullptr;
  Template boundaryPrefab;  ///< carries a BoardBoundary
  Template linePrefab;      ///< carries a SpriteRenderer
  Transform* lineRoot = nullptr;
  Transform* boundaryRoot = nullptr;
  SpriteRenderer* propBgSp = nullptr;  ///< the tray sprite

  int xCount = 6;
  int yCount = 6;
  float offsetX = 0.2f;  ///< inset of the board from the markers, world units
  float offsetY = 0.2f;
  Vector2 hSize{100, 0.02f};  ///< size of a horizontal line or edge
  Vector2 vSize{0.02f, 100};  ///< size of a vertical line or edge
  float width = 0;
  float height = 0;
  float cellWidth = 0;
  float cellHeight = 0;
  Vector3 centerPos;
  Vector3 propBgSpPos;
  Vector2 bottomPropSlotSize;
  std::vector<Vector3> lightSourcePosList;  ///< 5, left to right
  std::vector<Vector3> topSlotPosList;      ///< 25, rows from the top, left to right
  std::vector<Vector3> bottomSlotPosList;   ///< 18, rows from the top, left to right

  /// Computes the layout and creates lines, edges and tray; once per launch, after the camera
  /// has its size.
  void InitNodePos();
  void Initboard() { InitNodePos(); }
  void InitBoardLine();
  void InitPropBackground();
  void InitTopPropPosList();
  void InitBottomPropPosList();

 private:
  bool PlaceCorners();
  void AddBoundary(Vector3 position, Vector2 size, bool isBottom);
  void AddLine(Vector3 position, Vector2 size);
};
