#pragma once
#include <string>

/// Hands an address to the device's browser or store. The window build opens through SDL;
/// tests and scripted runs install none, so addresses are only recorded.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  /// False, with a log line, when the device could not open it.
  virtual bool Open(const std::string& url) = 0;
};
