/*
 * Puts the launcher together on two canvases: a lower one with the background and the intro, and a
 * higher one under the manager's object with the update prompt and the movie player. The manager
 * is created inactive and filled in two stages, first from the build settings and its own
 * interface, then with the background and intro from the lower canvas. It is switched on only
 * after that, when the listener on the intro's end is in place too.
 */
#include "scenes/LauncherScene.h"

#include "engine/core/Engine.h"
#include "engine/platform/FullScreenMovie.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/TitleCard.h"
#include "shell/bootstrap/SceneDirectory.h"
#include "shell/launcher/HYKBManager.h"
#include "shell/launcher/IntroPlayer.h"
#include "shell/launcher/UpdatePrompt.h"
#include "shell/settings/BuildSettings.h"
#include "uikit/UISkin.h"

namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr int kInterfaceOrder = 10;  // the launcher's interface draws over every scene's canvas

GameObject& AddCanvas(GameObject& object, int sortingOrder) {
  object.AddComponent<Canvas>().sortingOrder = sortingOrder;
  UISkin::FitToScreen(object.AddComponent<CanvasScaler>());
  return object;
}

IntroPlayer& BuildIntro(GameObject& canvas) {
  GameObject& intro = UISkin::Stretched(canvas, "Intro");
  IntroPlayer& player = intro.AddComponent<IntroPlayer>();
  const TitleCard card = BuildTitleCard(intro, UISkin::kTextLight);
  player.pictures = {&card.icon, &card.name};
  intro.SetActive(false);  // switched on when the intro starts
  return player;
}

// The component sits on the holder, which is left active itself; only the dimmed Root with the
// window under it starts hidden.
UpdatePrompt& BuildUpdatePrompt(GameObject& uiRoot) {
  GameObject& holder = UISkin::Stretched(uiRoot, "UpdatePrompt");
  UpdatePrompt& prompt = holder.AddComponent<UpdatePrompt>();
  GameObject& root = UISkin::Stretched(holder, "Root");
  UISkin::AddImage(root, UISkin::DimSprite());
  GameObject& window = UISkin::Child(root, "Panel", {900, 640});
  UISkin::AddSliced(window, UISkin::PanelSprite());
  prompt.tipText = &UISkin::AddText(UISkin::Child(window, "tipText", {780, 300}, {0, 80}), "", UISkin::kBodySize);
  const UISkin::LabelledButton update =
      UISkin::AddLocalizedButton(window, "updateBtn", {360, 130}, {0, -200}, "update_button",
                                 UISkin::ButtonStyle::Green);
  prompt.updateBtn = &update.button;
  prompt.root = &root;
  root.SetActive(false);
  return prompt;
}

FullScreenMovie& BuildMoviePlayer(GameObject& uiRoot) {
  GameObject& movieObject = UISkin::Stretched(uiRoot, "Movie");
  // Fills what the film leaves free: a picture of another shape than the screen keeps its
  // proportions, so bars remain, and they show this black.
  UISkin::AddImage(movieObject, {}, kBlack);
  FullScreenMovie& movie = movieObject.AddComponent<FullScreenMovie>();
  Image& screen = UISkin::AddImage(UISkin::Stretched(movieObject, "Screen"), {});
  screen.preserveAspect = true;  // fitted inside the screen
  movie.screen = &screen;
  movieObject.SetActive(false);
  return movie;
}

HYKBManager& BuildManager(Scene& scene, const BuildSettings& settings) {
  GameObject& object = scene.CreateObject("HYKBManager");
  object.SetActive(false);  // configured first, so that it wakes configured
  HYKBManager& manager = object.AddComponent<HYKBManager>();
  // As a child of the manager's object, the interface stays inactive until the manager is switched
  // on and is kept with it across scene loads.
  GameObject& uiRoot = AddCanvas(scene.CreateObject("uiRoot", &object.transform()), kInterfaceOrder);
  UpdatePrompt& prompt = BuildUpdatePrompt(uiRoot);
  manager.uiRoot = &uiRoot;
  manager.moviePlayer = &BuildMoviePlayer(uiRoot);
  // Holding the prompt by reference works because it lives under the manager's own object.
  manager.showUpdatePrompt = [&prompt](const CheckUpdateResultData& result) { prompt.Show(result); };
  manager.isDebug = settings.isDebug;
  manager.gameType = settings.gameType;
  manager.mainScene = settings.mainScene;
  manager.videoUrl = settings.splashVideoUrl;
  manager.storageRoot = settings.externalStorageRoot;
  manager.sceneLoader = SceneDirectory::Get().HeldLoader();
  return manager;
}

}  // namespace

Scene& BuildLauncherScene(Engine& engine, const BuildSettings& settings) {
  Scene& scene = engine.LoadScene("Launcher");
  engine.SetActiveScene(scene);
  // Has to run before BuildManager, which creates that window.
  UISkin::LoadSpriteBorders();  // the update prompt's window is sliced art
  GameObject& canvas = AddCanvas(scene.CreateObject("LauncherCanvas"), 0);
  HYKBManager& manager = BuildManager(scene, settings);
  // Added before the intro so that it lies behind it on the same canvas.
  manager.bgImage = &UISkin::AddImage(UISkin::Stretched(canvas, "Background"), {}, kBlack);
  manager.videoPlayer = &BuildIntro(canvas);
  // The gate and the version check run when the intro has played, just before the game scene
  // is let in; the manager's own end handler (registered when it starts) follows.
  manager.videoPlayer->loopPointReached.AddListener([&manager](IntroPlayer&) { manager.Init(); });
  manager.gameObject().SetActive(true);
  return scene;
}
