#pragma once
#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

class Camera;

namespace Util {

/// What the camera sees, drawn once at half the screen's pixel width and height (each halved
/// and truncated) into an RGB picture; none for no camera, or when no window can draw.
std::unique_ptr<Texture2D> GetCamViewTex(const Camera* cam);
/// Writes the picture as a PNG at `pngPath`, replacing the file or creating it; nothing for no
/// picture or an empty path, a log line when it cannot be written.
void SaveTexToPng(const Texture2D* tex, const std::string& pngPath);

}  // namespace Util
