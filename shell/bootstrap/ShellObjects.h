#pragma once

class Main;
class Scene;
class SDKManagerV2;
class StartupUi;
struct BuildSettings;

/// The shell's app-level objects, kept across scene loads once awake.
struct ShellObjects {
  Main& main;
  SDKManagerV2& sdkManager;
  StartupUi& startupUi;
};

/// Builds the shell's objects into the first scene, configured from the build settings, and
/// activates them: the start-up interface, the SDK manager with its adapters (switched off
/// until started) and Main. Main's start step runs with the scene's first frame. Calling it
/// again once they exist builds nothing and returns the existing ones.
ShellObjects BuildShellObjects(Scene& scene, const BuildSettings& settings);
