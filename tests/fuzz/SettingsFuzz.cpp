// Settings: any settings file loads into usable settings without crashing, throwing or
// hanging. The first byte picks the file the rest of the input becomes: the build settings,
// their untracked local layer (over the shipped file) or the SDK ids; the others are shipped.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzCheck.h"
#include "engine/resources/Resources.h"
#include "shell/sdk/SDKDataV2.h"
#include "shell/settings/BuildSettings.h"

namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 3> settingsFiles = {"BuildSettings.json", "BuildSettings.local.json",
                                                      "SDKData.json"};
fs::path assetRoot;

void Write(const fs::path& path, const char* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(data, static_cast<std::streamsize>(size));
}

// The harness's own file work reports no error: only what the loaders do counts as a finding.
void CopyShipped(const char* name) {
  const fs::path shipped = fs::path(BEAMORA_ASSET_DIR) / "settings" / name;
  std::error_code ignored;
  fs::copy_file(shipped, assetRoot / "settings" / name, fs::copy_options::overwrite_existing, ignored);
}

void RemoveFolder() {
  std::error_code ignored;
  fs::remove_all(assetRoot, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  SilenceLog();
  std::string folder = (fs::temp_directory_path() / "beamora-fuzz-settings-XXXXXX").string();
  FuzzCheck(mkdtemp(folder.data()) != nullptr, "no temporary folder for the settings");
  assetRoot = folder;
  std::atexit(RemoveFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t replaced = data[0] % settingsFiles.size();
  std::error_code ignored;
  fs::create_directories(assetRoot / "settings", ignored);
  CopyShipped("BuildSettings.json");
  CopyShipped("SDKData.json");
  fs::remove(assetRoot / "settings" / "BuildSettings.local.json", ignored);
  Write(assetRoot / "settings" / settingsFiles[replaced], reinterpret_cast<const char*>(data) + 1, size - 1);
  BuildSettings::Load(assetRoot);
  SDKDataV2::Load(Resources(assetRoot), "SDKData");
  return 0;
}
