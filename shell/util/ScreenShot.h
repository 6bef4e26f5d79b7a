#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "engine/input/InputEvents.h"
#include "shell/bootstrap/ShellEnums.h"

/// Development helper: saves a screenshot of the window whenever the key goes down, unless a
/// text field takes the typing. Files go into the "screenshots" folder of the data folder, and
/// each saved file's path is logged. Survives scene loads.
class ScreenShot : public Component {
 public:
  std::string prefix;
  EChannelType channelType = EChannelType::None;
  Key kc = Key::S;
  int i = 0;  ///< screenshots taken

  void Awake() override;
  void Update() override;

  /// Saves under FileName() and counts it.
  void ScreenShotEvent();
  /// Saves under fileName + ".png".
  void ScreenShotEvent(const std::string& fileName);
  /// The folder the files go into: "screenshots" in the platform's data folder.
  static std::filesystem::path Folder();
  /// prefix, the channel's name, "_{width}X{height}_", "{hour}_{minute}_{second}" (local time,
  /// no leading zeros), ".png".
  std::string FileName() const;

 private:
  static void Save(const std::string& fileName);
};
