/*
 * Finds a per-user data folder and offers whole-file reading and replacing for paths the caller
 * supplies. The functions share no state. WriteWhole does not create folders, so EnsureFolder has
 * to succeed for the target's folder before the first write.
 */
#include "shell/launcher/IdFileStorage.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace IdFileStorage {
namespace {

namespace fs = std::filesystem;

std::string AbsoluteFromEnv(const char* name) {
  const char* value = std::getenv(name);
  // A relative value is treated like an unset one, so the result never depends on the working
  // directory.
  if (!value || !fs::path(value).is_absolute()) return {};
  return value;
}

}  // namespace

std::string ExternalStorageRoot() {
  if (std::string root = AbsoluteFromEnv("XDG_DATA_HOME"); !root.empty()) return root;
  if (std::string home = AbsoluteFromEnv("HOME"); !home.empty()) return (fs::path(home) / ".local" / "share").string();
  return {};
}

bool EnsureFolder(const std::string& folder, bool& created, std::string& error) {
  std::error_code code;
  created = false;
  if (fs::is_directory(folder, code)) return true;
  created = fs::create_directories(folder, code);
  if (code || !fs::is_directory(folder)) {
    error = code ? code.message() : "not a folder";
    return false;
  }
  return true;
}

bool Exists(const std::string& path) {
  std::error_code code;
  return fs::exists(path, code);
}

std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      line.push_back(c);
      continue;
    }
    // Steps over the second half of a "\r\n" pair so that it counts as one break: "a\r\nb" gives
    // two lines, not three with an empty one between them.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.push_back(std::move(line));
    line.clear();
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

bool WriteWhole(const std::string& path, const std::string& content, std::string& error) {
  const std::string temporary = path + ".tmp";
  {
    // The inner scope closes this stream before the rename below. Until that rename the old file
    // stays untouched.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << content;
    // Pushes the buffered bytes out now, so that a full disk shows in the check below and not in
    // the destructor, which reports nothing.
    out.flush();
    if (!out) {
      error = "cannot write " + temporary;
      return false;
    }
  }
  std::error_code code;
  fs::rename(temporary, path, code);
  if (code) {
    error = code.message();
    fs::remove(temporary, code);
    return false;
  }
  return true;
}

}  // namespace IdFileStorage
