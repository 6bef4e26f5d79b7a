/*
 * Loads the main scene when the film reports its end, or at once when there is no player.
 */
#include "shell/bootstrap/SplashVideo.h"

#include "engine/platform/FullScreenMovie.h"
#include "shell/bootstrap/SceneDirectory.h"

void SplashVideo::Start() {
  if (!player) {
    SceneDirectory::Get().LoadScene(mainScene);
    return;
  }
  player->finished.AddListener([this] { SceneDirectory::Get().LoadScene(mainScene); });
  player->Play(videoUrl);
}
