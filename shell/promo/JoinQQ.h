#pragma once
#include "engine/core/Component.h"

class Button;

/// A button that opens the studio's QQ group invitation page.
class JoinQQ : public Component {
 public:
  Button* btn = nullptr;

  void Start() override;
};
