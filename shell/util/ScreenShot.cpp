/*
 * Saves the screen as a PNG file below the platform's persistent data folder, either on a key
 * press or when other code asks for it. Update watches the key, FileName builds a name from the
 * build and the moment, and both ScreenShotEvent forms end in Save. The object stays alive across
 * scene loads.
 */
#include "shell/util/ScreenShot.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "shell/util/LocalTime.h"

void ScreenShot::Awake() { Engine::Get().DontDestroyOnLoad(gameObject()); }

void ScreenShot::Update() {
  const EventSystem& events = Engine::Get().Subsystem<EventSystem>();
  // The key is a letter a player may be typing into a field.
  if (events.GetKeyDown(kc) && !events.WantsTextInput()) ScreenShotEvent();
}

std::filesystem::path ScreenShot::Folder() {
  return Engine::Get().Subsystem<Platform>().persistentDataPath / "screenshots";
}

void ScreenShot::Save(const std::string& fileName) {
  const std::filesystem::path folder = Folder();
  std::error_code error;
  // The error_code form reports a failure without throwing, and a folder that already exists is no
  // error.
  std::filesystem::create_directories(folder, error);
  if (error) {
    Log::Warning("screenshot not saved: cannot create " + folder.string() + ": " + error.message());
    return;
  }
  const std::string path = (folder / fileName).string();
  if (Engine::Get().Subsystem<Screen>().SaveScreenshot(path)) Log::Info("screenshot saved: " + path);
}

std::string ScreenShot::FileName() const {
  const Screen& screen = Engine::Get().Subsystem<Screen>();
  const std::tm now = LocalTime::Now();
  // The time parts are not padded: 09:05:07 on a 1080 by 1920 screen ends the name with
  // "_1080X1920_9_5_7.png".
  return prefix + std::string(ToName(channelType)) + fmt::format("_{0}X{1}_", screen.width(), screen.height()) +
         fmt::format("{0}_{1}_{2}", now.tm_hour, now.tm_min, now.tm_sec) + ".png";
}

void ScreenShot::ScreenShotEvent() {
  Save(FileName());
  ++i;
}

// Expects a name without extension, as ".png" is added here.
void ScreenShot::ScreenShotEvent(const std::string& fileName) { Save(fileName + ".png"); }
