#include "game/board/BoardScene.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/BoardBackdrop.h"
#include "game/board/BoardTemplates.h"
#include "game/board/GameCamera.h"
#include "game/board/GamePlay.h"
#include "game/board/LightBoard.h"

namespace {

constexpr float kCameraZ = -10;
// Behind everything on the board: the tray sits at 0, the slots and lines above it.
constexpr int kSkyOrder = -100;
constexpr int kPlateOrder = -50;

// A null parent puts the node at the top level of the scene.
Transform& Node(Scene& scene, std::string name, Transform* parent) {
  return scene.CreateObject(std::move(name), parent).transform();
}

// The manager's object, inactive until linked; registered at once as the singleton instance.
template <class T>
T& BuildManager(Scene& scene, std::string name) {
  GameObject& object = scene.CreateObject(std::move(name));
  // The object is switched off before the component is added, so the manager cannot wake before
  // its links are filled in.
  object.SetActive(false);
  T& manager = object.AddComponent<T>();
  Singleton<T>::SetInstance(&manager);
  return manager;
}

GameCamera& BuildCamera(Scene& scene, Camera*& camera) {
  GameCamera& gameCamera = BuildManager<GameCamera>(scene, "GameCamera");
  GameObject& object = gameCamera.gameObject();
  // The camera sits 10 units off the z = 0 plane in which the sky and the plate lie.
  object.transform().localPosition = {0, 0, kCameraZ};
  camera = &object.AddComponent<Camera>();
  gameCamera.curCamera = camera;
  gameCamera.gameOrientation = GameOrientation::Portrait;
  return gameCamera;
}

// Screen markers in pixels from the lower-left corner, spanning the full width so the
// board's x-range is centred on x = 0.
void PlaceMarkers(Scene& scene, LightBoard& board, const BoardScreenArea& area) {
  const Screen& screen = Engine::Get().Subsystem<Screen>();
  const float w = static_cast<float>(screen.width()), h = static_cast<float>(screen.height());
  // Insets are shares of the screen: on 1080×1920, a top inset of 0.1 gives y = 1728 and a bottom
  // inset of 0.2 gives y = 384. The side inset is used on both sides, so 0.05 gives x = 54 and
  // 1026, evenly about the middle at 540.
  const float top = h * (1 - area.topInset), bottom = h * area.bottomInset;
  const float left = w * area.sideInset, right = w * (1 - area.sideInset);
  Transform& markers = Node(scene, "BoardScreenMarkers", nullptr);
  auto marker = [&](const char* name, float x, float y) {
    Transform& t = Node(scene, name, &markers);
    t.localPosition = {x, y, 0};
    return &t;
  };
  board.screenTL = marker("ScreenTL", left, top);
  board.screenTR = marker("ScreenTR", right, top);
  board.screenBL = marker("ScreenBL", left, bottom);
  board.screenBR = marker("ScreenBR", right, bottom);
}

LightBoard& BuildLightBoard(Scene& scene, const BoardScreenArea& area) {
  LightBoard& board = BuildManager<LightBoard>(scene, "LightBoard");
  Transform& root = board.transform();
  PlaceMarkers(scene, board, area);
  // The corner nodes are created without a position here. BoardBackdrop therefore checks the cell
  // width as well as the corner link before it trusts the layout.
  board.boardTL = &Node(scene, "BoardTL", &root);
  board.boardTR = &Node(scene, "BoardTR", &root);
  board.boardBL = &Node(scene, "BoardBL", &root);
  board.boardBR = &Node(scene, "BoardBR", &root);
  board.lineRoot = &Node(scene, "Lines", &root);
  board.boundaryRoot = &Node(scene, "Boundaries", &root);
  board.boundaryPrefab = BoardTemplates::Boundary();
  board.linePrefab = BoardTemplates::Line();
  GameObject& tray = scene.CreateObject("PropBg", &root);
  auto& traySprite = tray.AddComponent<SpriteRenderer>();
  traySprite.sprite = Sprite{"Sprites/Board/TrayBackground"};
  board.propBgSp = &traySprite;
  return board;
}

SpriteRenderer& AddBackdropSprite(Scene& scene, const char* name, Transform& parent, const char* path, int order) {
  auto& sprite = scene.CreateObject(name, &parent).AddComponent<SpriteRenderer>();
  sprite.sprite = Sprite{path};
  // Sliced drawing goes with the free width and height that BoardBackdrop assigns; no size is set
  // here.
  sprite.drawMode = SpriteDrawMode::Sliced;
  sprite.sortingOrder = order;
  return sprite;
}

void BuildBackdrop(Scene& scene, Camera& camera) {
  // Unlike the managers, this object is active from the start. Its update skips links that are
  // still null and waits for the board's layout, so it needs no later switch-on.
  GameObject& object = scene.CreateObject("BoardBackdrop");
  auto& backdrop = object.AddComponent<BoardBackdrop>();
  backdrop.camera = &camera;
  backdrop.sky = &AddBackdropSprite(scene, "Sky", object.transform(), "Sprites/Board/BoardBackground", kSkyOrder);
  backdrop.plate = &AddBackdropSprite(scene, "Plate", object.transform(), "Sprites/Board/Frame", kPlateOrder);
}

GamePlay& BuildGamePlay(Scene& scene) {
  GamePlay& gamePlay = BuildManager<GamePlay>(scene, "GamePlay");
  Transform& root = gamePlay.transform();
  gamePlay.topPropSlotRoot = &Node(scene, "TopSlots", &root);
  gamePlay.bottomPropSlotRoot = &Node(scene, "BottomSlots", &root);
  gamePlay.lightRoot = &Node(scene, "Lights", &root);
  gamePlay.propRoot = &Node(scene, "Props", &root);
  gamePlay.flyTextRoot = &Node(scene, "FlyTexts", &root);
  gamePlay.topPropSlotPrefab = BoardTemplates::TopSlot();
  gamePlay.bottomPropSlotPrefab = BoardTemplates::BottomSlot();
  gamePlay.propPrefab = BoardTemplates::Prop();
  // The beam template is made first and handed to the light source template.
  gamePlay.lightPrefab = BoardTemplates::LightSource(BoardTemplates::Beam());
  gamePlay.flyTextPrefab = BoardTemplates::FlyText();
  return gamePlay;
}

}  // namespace

BoardScreenArea BoardScreenArea::ForScreen(int width, int height) {
  if (!IsWide(width, height) || width <= 0 || height <= 0) return {};
  // The wide canvas keeps 1080 units of height, or 1920 of width when that is less (the
  // canvas scaler's match for sideways screens); the columns are a share of that width.
  // The board takes all the height it can: the cell is a tenth of the area, of which the tray
  // uses 9.3 cells from the board's top; the rest may pass the bottom edge, so the area reaches
  // a little below it and the tray ends just above the edge.
  const float canvasWidth = std::max(1920.0f, 1080.0f * static_cast<float>(width) / static_cast<float>(height));
  return {0.015f, -0.05f, kWideColumn / canvasWidth};
}

BoardSceneObjects BuildBoardScene(Scene& scene, const BoardScreenArea& area) {
  // BuildCamera fills this pointer, which the backdrop and the result need; it is set before
  // either dereferences it.
  Camera* camera = nullptr;
  GameCamera& gameCamera = BuildCamera(scene, camera);
  LightBoard& lightBoard = BuildLightBoard(scene, area);
  GamePlay& gamePlay = BuildGamePlay(scene);
  BuildBackdrop(scene, *camera);
  // All links and singleton instances are in place from here on. The camera is switched on first,
  // then the board, then the play field; a new manager should be built above this point and
  // activated here.
  gameCamera.gameObject().SetActive(true);
  lightBoard.gameObject().SetActive(true);
  gamePlay.gameObject().SetActive(true);
  return {*camera, gameCamera, lightBoard, gamePlay};
}
