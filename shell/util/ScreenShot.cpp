#include "shell/util/ScreenShot.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "shell/util/LocalTime.h"

void ScreenShot::Awake() { Engine::Get().DontDestroyOnLoad(gameObject()); }

void ScreenShot::Update() {
  if (Engine::Get().Subsystem<EventSystem>().GetKeyDown(kc)) ScreenShotEvent();
}

std::string ScreenShot::FileName() const {
  const Screen& screen = Engine::Get().Subsystem<Screen>();
  const std::tm now = LocalTime::Now();
  return prefix + std::string(ToName(channelType)) + fmt::format("_{0}X{1}_", screen.width(), screen.height()) +
         fmt::format("{0}_{1}_{2}", now.tm_hour, now.tm_min, now.tm_sec) + ".png";
}

void ScreenShot::ScreenShotEvent() {
  Engine::Get().Subsystem<Screen>().SaveScreenshot(FileName());
  ++i;
}

void ScreenShot::ScreenShotEvent(const std::string& fileName) {
  Engine::Get().Subsystem<Screen>().SaveScreenshot(fileName + ".png");
}
