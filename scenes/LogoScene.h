#pragma once

class Engine;
class Scene;
class SceneDirectory;
struct BuildSettings;

/// Builds the logo scene in code and returns it: the shell's app-level objects (Main, the SDK
/// manager, the start-up interface; built once, in whichever scene comes first), the studio's
/// logo on a canvas and its LogoPanel, which loads the build's next scene after the logo time.
/// The screenshot helper (key S) is built too.
Scene& BuildLogoScene(Engine& engine, const BuildSettings& settings);

/// Builds the splash scene: the shell's objects as above and the splash film, which loads the
/// build's main scene when it ends.
Scene& BuildSplashScene(Engine& engine, const BuildSettings& settings);

/// Registers "Logo" and "Splash" in the scene directory, built with a copy of `settings`.
void RegisterOpeningScenes(SceneDirectory& scenes, const BuildSettings& settings);
