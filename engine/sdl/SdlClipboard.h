#pragma once
#include "engine/platform/Clipboard.h"

/// The system clipboard through SDL (needs SDL's video subsystem, which the window starts).
class SdlClipboard final : public Clipboard {
 public:
  bool SetText(const std::string& text) override;
  std::string GetText() const override;
};
