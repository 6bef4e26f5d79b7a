/*
 * Checks and requests Android permissions through the platform's bridge and computes the MD5 of a
 * file. A null bridge means there is no Android to ask: the check then answers false and the
 * request is only logged.
 */
#include "shell/util/UtilDevice.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/digest/Digest.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Platform.h"

namespace Util {

bool HasPermission(const std::string& perStr) {
  AndroidBridge* android = Engine::Get().Subsystem<Platform>().android();
  const bool granted = android && android->HasPermission(perStr);
  Log::Debug("HasPermission " + perStr + "  " + (granted ? "True" : "False"));
  return granted;
}

void RequestPermission(const std::string& permission) {
  Log::Debug("RequestPermission  " + permission);
  if (AndroidBridge* android = Engine::Get().Subsystem<Platform>().android()) android->RequestPermission(permission);
}

std::string GetMD5HashFromFile(const std::string& filePath) {
  std::ifstream in(filePath, std::ios::binary);
  if (!in) {
    Log::Error("GetMD5HashFromFile() fail,error:" + std::string(std::strerror(errno)) + ": " + filePath);
    return "";
  }
  std::ostringstream bytes;
  // An empty file inserts no characters, which merely sets the fail bit of `bytes`; str() is still
  // empty and gets its regular digest.
  bytes << in.rdbuf();
  return Digest::Md5Hex(bytes.str());
}

}  // namespace Util
