#pragma once

/// The SDK switches of a build, one per adapter. The build settings hold them and each SDK
/// manager is one, so a manager takes a build's switches in one assignment.
struct SDKSwitches {
  bool TopOn = false;
  bool Analytics = false;
  bool HYKB = false;
  bool Game4399 = false;
  bool TapTap = false;
  bool Admob = false;
  bool AdmobTest = false;  // Admob's test ids in place of the title's own
  bool tapAdn = false;
};
