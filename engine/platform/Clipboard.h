#pragma once
#include <string>

/// The device's text clipboard. The window build uses the system's (SDL); headless and
/// scripted runs keep the text in memory, so tests and scenarios can fill and read it.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  /// False, with a log line, when the text could not be placed.
  virtual bool SetText(const std::string& text) = 0;
  /// The text on the clipboard; empty when there is none.
  virtual std::string GetText() const = 0;
};

/// A clipboard of the run's own, in memory.
class MemoryClipboard final : public Clipboard {
 public:
  bool SetText(const std::string& text) override {
    held = text;
    return true;
  }
  std::string GetText() const override { return held; }

 private:
  std::string held;
};
