#pragma once
#include <functional>

/// Moving progress between devices from the settings panel, as a save code on the clipboard.
namespace SaveTransfer {

/// Stores what the game holds, puts the whole store as a save code on the clipboard and says
/// so in a tip.
void ExportToClipboard();

/// Reads a save code from the clipboard. A bad one changes nothing and shows one tip saying
/// what is wrong with it; a good one is offered in a message box naming its gold and level, and
/// on confirmation written into the store, after which `restartGame` starts the game again on it.
void ImportFromClipboard(std::function<void()> restartGame);

}  // namespace SaveTransfer
