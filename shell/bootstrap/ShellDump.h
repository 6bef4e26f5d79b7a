#pragma once
#include <optional>
#include <string>
#include <vector>

#include "shell/dialogs/ShellUi.h"

/// What the driver's dump reports of the shell.
struct ShellDumpState {
  std::optional<std::string> channel;  ///< member name of Main's channel; none before Main exists
  std::optional<std::string> utid;     ///< none before Main exists
  std::vector<std::string> openedUrls;  ///< since the previous dump, oldest first
  std::vector<std::string> toasts;      ///< since the previous dump, oldest first
  MessageBoxState messageBox;           ///< the box of the interface serving the shell
};

/// Reads the shell's state and takes the addresses and toasts recorded since the last call.
ShellDumpState TakeShellDumpState();
