#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// Moving progress out of the game and back in: a save code on the clipboard, a file in the
/// data folder's exports/, or a web address for a phone. Whatever comes in is offered through
/// SaveOffer.
namespace SaveTransfer {

/// The whole store as a save code: what the game holds in memory (gold of this second, the
/// board) goes into the store first, and the code is stamped with the time of export.
std::string CurrentCode();

/// Puts CurrentCode() on the clipboard and says so in a tip.
void ExportToClipboard();
/// Offers the save code on the clipboard.
void ImportFromClipboard(std::function<void()> restartGame);

/// The folder save files go into and are loaded from: "exports" in the data folder.
std::filesystem::path ExportsFolder();
/// Writes CurrentCode() to a new file in ExportsFolder() and names it in a message box that can
/// open the folder in the file manager; in the browser, offers it as a download.
void ExportToFile();
/// The regular files of ExportsFolder(), newest first.
std::vector<std::filesystem::path> SaveFiles();
/// In the browser: opens the file picker, whose file BMIncomingSaves offers; false on a desktop,
/// which lists ExportsFolder() instead.
bool PickFile();
/// Offers the code in `file` (at most a save code's largest size is read).
void LoadFromFile(const std::filesystem::path& file, std::function<void()> restartGame);

/// The browser build's address with CurrentCode() in its fragment (see SaveLink).
std::string PhoneLink();

/// A file:// address for `path`, every byte outside the unreserved characters and "/"
/// percent-encoded, so that no character of a path can change what the opener does.
std::string FileUrl(const std::filesystem::path& path);

}  // namespace SaveTransfer
