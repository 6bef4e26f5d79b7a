#pragma once
#include "engine/platform/UrlOpener.h"

/// Opens addresses with SDL_OpenURL: the address goes to the system as one argument, never
/// through a shell.
class SdlUrlOpener final : public UrlOpener {
 public:
  bool Open(const std::string& url) override;
};
