#pragma once

class Engine;
class Scene;
struct BuildSettings;

/// Builds the launcher scene in code and returns it, active: a canvas with the background and
/// the intro, and the launcher's manager (kept across scene loads) with its own interface (the
/// update prompt and the movie player). When the scene starts, the manager loads the build's
/// main scene behind the intro through the scene directory; when the intro ends, the network
/// gate and version check run and the main scene is let in.
Scene& BuildLauncherScene(Engine& engine, const BuildSettings& settings);
