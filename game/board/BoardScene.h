#pragma once

class Camera;
class GameCamera;
class GamePlay;
class LightBoard;
class Scene;

/// Where the board may lie on the screen: the part left free by the main screen's top bar and
/// bottom buttons, in fractions of the screen height from the top and from the bottom.
struct BoardScreenArea {
  float topInset = 230.0f / 1920.0f;
  float bottomInset = 120.0f / 1920.0f;
};

/// The board's managers in a built scene; the scene owns them.
struct BoardSceneObjects {
  Camera& camera;
  GameCamera& gameCamera;
  LightBoard& lightBoard;
  GamePlay& gamePlay;
};

/// Builds the board's part of the game scene: the world camera with GameCamera (portrait),
/// LightBoard with its screen markers, corner nodes, tray sprite, roots and templates, and
/// GamePlay with its roots and templates. Each manager is built inactive, linked, registered
/// as its type's singleton instance and then activated. Call it before the game manager is
/// activated, so the camera is sized before the board is laid out.
BoardSceneObjects BuildBoardScene(Scene& scene, const BoardScreenArea& area = {});
