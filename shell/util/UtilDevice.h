#pragma once
#include <string>

/// Device helpers of the shell: Android permissions and file digests.
namespace Util {

/// Whether the user granted the Android permission; false off Android.
bool HasPermission(const std::string& perStr);
/// Asks the user for the Android permission; nothing off Android.
void RequestPermission(const std::string& permission);
/// MD5 of the file's bytes as 32 lower-case hexadecimal digits; empty, with the reason logged,
/// when the file cannot be read.
std::string GetMD5HashFromFile(const std::string& filePath);

}  // namespace Util
