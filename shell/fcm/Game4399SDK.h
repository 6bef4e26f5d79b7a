#pragma once
#include <string>

#include "framework/Singleton.h"

struct SDKDataV2;

/// The 4399 platform adapter: it keeps the game key and orientation from the SDK data.
class Game4399SDK : public Singleton<Game4399SDK> {
 public:
  std::string gameKey;
  int orientation = 0;

  void Awake() override { SetInstance(this); }

  void InitSDK();
  void ApplyIds(const SDKDataV2& data);
};
