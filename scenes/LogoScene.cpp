/*
 * Builds the two opening scenes, which share the shell's objects and a white canvas and differ in
 * what moves them on. In the logo scene a LogoPanel gets a duration and the name of the next
 * scene; in the splash scene a SplashVideo gets a film, a player and the scene to follow. Each
 * scene is made active before anything is added to it. RegisterOpeningScenes only stores the
 * builders, so it builds no scene itself.
 */
#include "scenes/LogoScene.h"

#include "engine/core/Engine.h"
#include "engine/platform/FullScreenMovie.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "scenes/TitleCard.h"
#include "shell/bootstrap/LogoPanel.h"
#include "shell/bootstrap/Main.h"
#include "shell/bootstrap/SceneDirectory.h"
#include "shell/bootstrap/ShellObjects.h"
#include "shell/bootstrap/SplashVideo.h"
#include "shell/settings/BuildSettings.h"
#include "shell/util/ScreenShot.h"
#include "uikit/UISkin.h"

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kNameInk{0.11f, 0.13f, 0.25f, 1};  // the night blue of the icon, on the white

GameObject& BuildCanvas(Scene& scene, const char* name) {
  GameObject& root = scene.CreateObject(name);
  root.AddComponent<Canvas>();
  UISkin::FitToScreen(root.AddComponent<CanvasScaler>());
  return root;
}

// Copies the channel from Main, so the shell's objects have to exist first.
void BuildScreenShot(Scene& scene, const BuildSettings& settings, const Main& main) {
  GameObject& object = scene.CreateObject("ScreenShot");
  ScreenShot& shot = object.AddComponent<ScreenShot>();
  shot.prefix = settings.screenshotPrefix;
  shot.channelType = main.channelType;
}

void BuildShellParts(Scene& scene, const BuildSettings& settings) {
  const ShellObjects shell = BuildShellObjects(scene, settings);
  // A development aid: key S saves a screenshot in debug builds only; without a window no key
  // ever goes down.
  if (settings.isDebug) BuildScreenShot(scene, settings, shell.main);
}

}  // namespace

Scene& BuildLogoScene(Engine& engine, const BuildSettings& settings) {
  Scene& scene = engine.LoadScene("Logo");
  engine.SetActiveScene(scene);
  BuildShellParts(scene, settings);
  GameObject& canvas = BuildCanvas(scene, "LogoCanvas");
  UISkin::AddImage(UISkin::Stretched(canvas, "Background"), {}, kWhite);
  BuildTitleCard(canvas, kNameInk);
  LogoPanel& panel = canvas.AddComponent<LogoPanel>();
  panel.logoDurTime = settings.logoDurTime;
  panel.NextScene = settings.logoNextScene;
  return scene;
}

Scene& BuildSplashScene(Engine& engine, const BuildSettings& settings) {
  Scene& scene = engine.LoadScene("Splash");
  engine.SetActiveScene(scene);
  BuildShellParts(scene, settings);
  GameObject& canvas = BuildCanvas(scene, "SplashCanvas");
  UISkin::AddImage(UISkin::Stretched(canvas, "Background"), {}, kWhite);
  FullScreenMovie& movie = canvas.AddComponent<FullScreenMovie>();
  // The film's picture comes after the background among the canvas's children, so it draws over
  // the white.
  movie.screen = &UISkin::AddImage(UISkin::Stretched(canvas, "Film"), {});
  SplashVideo& splash = canvas.AddComponent<SplashVideo>();
  splash.videoUrl = settings.splashVideoUrl;
  splash.mainScene = settings.splashNextScene;
  splash.player = &movie;
  return scene;
}

void RegisterOpeningScenes(SceneDirectory& scenes, const BuildSettings& settings) {
  // The settings are copied since the builder runs after this call has returned. The written
  // return type matters too: a deduced one would be Scene by value, not the scene itself.
  scenes.Register("Logo", [settings](Engine& engine) -> Scene& { return BuildLogoScene(engine, settings); });
  scenes.Register("Splash", [settings](Engine& engine) -> Scene& { return BuildSplashScene(engine, settings); });
}
