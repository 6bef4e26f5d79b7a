#pragma once

/// The saved prop of one slot: which prop and its level. Read from a slot string
/// ("{slot},{propId},{level}|" entries) when the slots are created.
struct SlotInfo {
  int propLevel = 0;
  int propId = 0;

  SlotInfo() = default;
  SlotInfo(int pId, int pL) : propLevel(pL), propId(pId) {}
  bool operator==(const SlotInfo&) const = default;
};
