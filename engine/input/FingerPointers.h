#pragma once
#include <cstdint>
#include <map>

class EventSystem;

/// The pointer ids of the fingers on the screen, for the window backends: a finger gets the
/// lowest id (1 and up) no other finger holds, and keeps it until it lifts.
class FingerPointers {
 public:
  /// The pointer id of the device's finger, given on first sight.
  int PointerOf(int64_t finger);
  void Release(int64_t finger) { fingers.erase(finger); }
  /// Sends a cancel for every finger down and forgets them (the app lost focus or went away).
  void CancelAll(EventSystem& input);

 private:
  std::map<int64_t, int> fingers;  // device finger id to pointer id
};
