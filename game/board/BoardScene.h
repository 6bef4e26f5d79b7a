#pragma once

class Camera;
class GameCamera;
class GamePlay;
class LightBoard;
class Scene;

/// Where the board may lie on the screen: the part left free by the main screen's top bar and
/// its buy and panel buttons, in fractions of the screen height from the top and from the
/// bottom. The defaults give the main screen's layout on the 1080 × 1920 reference: cells of
/// 128 pixels, the board's top edge 320 pixels down, the tray ending above the buy button.
struct BoardScreenArea {
  float topInset = 0.1556f;
  float bottomInset = 0.1556f;
  float sideInset = 0;  ///< of the screen width, on each side

  /// Canvas units each side column of the wide layout takes, on the interface canvas.
  static constexpr float kWideColumn = 500;

  /// Screens at least as wide as tall put the main screen's controls in columns beside the
  /// board (the wide layout); taller ones above and below it.
  static bool IsWide(int width, int height) { return width >= height; }
  /// The area for a screen of that size: the defaults for tall screens; for wide ones the full
  /// height between the two side columns.
  static BoardScreenArea ForScreen(int width, int height);
};

/// The board's managers in a built scene; the scene owns them.
struct BoardSceneObjects {
  Camera& camera;
  GameCamera& gameCamera;
  LightBoard& lightBoard;
  GamePlay& gamePlay;
};

/// Builds the board's part of the game scene: the world camera with GameCamera (portrait),
/// LightBoard with its screen markers, corner nodes, tray sprite, roots and templates,
/// GamePlay with its roots and templates, and the backdrop (night sky and the board's plate).
/// Each manager is built inactive, linked, registered as its type's singleton instance and
/// then activated. Call it before the game manager is activated, so the camera is sized
/// before the board is laid out.
BoardSceneObjects BuildBoardScene(Scene& scene, const BoardScreenArea& area = {});
