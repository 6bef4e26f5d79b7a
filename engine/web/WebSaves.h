#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "engine/platform/FileExchange.h"

extern "C" {
int beamora_saves_download(const char* name, const char* text);
void beamora_saves_pick(double maxBytes);
char* beamora_saves_take_picked();
char* beamora_saves_take_fragment();
int beamora_saves_prefers_reduced_motion();
void beamora_history_add(int kind, double atMs, const char* note, const char* valuesJson);
char* beamora_history_take();
char* beamora_qr_encode(const char* text, size_t length);
int beamora_deflate(const char* bytes, size_t length, unsigned* out);
int beamora_inflate(const char* bytes, size_t length, double maxBytes, unsigned* out);
}

/// Downloads, the file picker and the start fragment of the page (engine/web/saves_page.js).
class WebFileExchange final : public FileExchange {
 public:
  bool Download(const std::string& fileName, const std::string& text) override;
  void Pick(size_t maxBytes) override;
  std::optional<std::string> TakePicked() override;
  std::optional<std::string> TakeStartFragment() override;
};

/// Whether the browser asks for reduced motion (prefers-reduced-motion: reduce).
bool BrowserPrefersReducedMotion();
