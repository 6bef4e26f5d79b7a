/*
 * Sets a timer when the panel starts and, when it fires, asks the scene directory for the next
 * scene.
 */
#include "shell/bootstrap/LogoPanel.h"

#include "shell/bootstrap/SceneDirectory.h"

void LogoPanel::Start() { Invoke("LoadNextScene", logoDurTime, [this] { LoadNextScene(); }); }

void LogoPanel::LoadNextScene() { SceneDirectory::Get().LoadScene(NextScene); }
