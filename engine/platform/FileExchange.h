#pragma once
#include <optional>
#include <string>

/// How a browser hands files to the player and takes them back, where a desktop has its data
/// folder: a download, a file picker, and the text the page's address carried in. The web build
/// installs one; the desktop has none.
class FileExchange {
 public:
  virtual ~FileExchange() = default;
  /// Offers `text` as a download named `fileName`; false, with a log line, when it cannot.
  virtual bool Download(const std::string& fileName, const std::string& text) = 0;
  /// Opens the file picker; a file the player picks arrives later through TakePicked().
  virtual void Pick(size_t maxBytes) = 0;
  /// The text of the file picked since the last call (empty for one too large); none without one.
  virtual std::optional<std::string> TakePicked() = 0;
  /// The fragment the page was opened with when it carries a save ("#save=…"), once; the page
  /// has already taken it out of the address bar.
  virtual std::optional<std::string> TakeStartFragment() = 0;
};
