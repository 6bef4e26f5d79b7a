#pragma once
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/render/Texture2D.h"

class Camera;

/// The display: its size in pixels, the wanted frame rate and the screenshot seam. Headless runs
/// keep the reference portrait size; the window sets its drawable size here and keeps it current.
/// Reached through Engine::Get().Subsystem<Screen>().
class Screen : public EngineSubsystem {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;

  int width() const { return pixelWidth; }
  int height() const { return pixelHeight; }
  /// Sizes below one pixel are raised to one.
  void SetSize(int width, int height);
  /// Grows by one whenever the size changes, so that layouts know when to refit.
  unsigned revision() const { return sizeRevision; }
  /// Pixels per point of the window (a desktop's scaling, a browser's device-pixel ratio); 1
  /// headless. The driver gives places on screen in points.
  float pixelsPerPoint() const { return pointScale; }
  /// Values below a hundredth are raised to it.
  void SetPixelsPerPoint(float pixels) { pointScale = std::max(pixels, 0.01f); }

  int targetFrameRate = 30;  ///< frames per second the window loop paces itself to

  /// Saves what the window shows as a PNG. False, with a log line, when no window is open or
  /// the file cannot be written.
  bool SaveScreenshot(const std::string& path) const;
  /// Installed by the window backend while it is open; an empty function removes it.
  void SetCaptureHandler(std::function<bool(const std::string&)> handler) { capture = std::move(handler); }

  /// What one camera sees, drawn once into a picture of `width` × `height` pixels (the camera's
  /// whole view scaled to fit). None, with a log line, when no window can draw or the sizes are
  /// not positive.
  std::optional<Texture2D> RenderCamera(const Camera& camera, int width, int height) const;
  using CameraRenderer = std::function<std::optional<Texture2D>(const Camera&, int, int)>;
  /// Installed by the window backend while it is open; an empty function removes it.
  void SetCameraRenderer(CameraRenderer renderer) { cameraRenderer = std::move(renderer); }

 private:
  int pixelWidth = kDefaultWidth;
  int pixelHeight = kDefaultHeight;
  unsigned sizeRevision = 0;
  float pointScale = 1;
  std::function<bool(const std::string&)> capture;
  CameraRenderer cameraRenderer;
};
