/*
 * Carries texts and byte blocks between the engine and the page for save files, QR codes and
 * compression. Text answers are one pointer, where null means there is nothing; byte answers are a
 * pointer and a length, since they may contain zero bytes. Picking a file takes two calls: Pick
 * starts it, and TakePicked asks for the result.
 */
#include "engine/web/WebSaves.h"

#include <cstdlib>
#include <sstream>

#include "engine/codec/Deflate.h"
#include "engine/codec/QrEncoder.h"
#include "engine/web/BrowserCalls.h"

namespace {

// Keeps "nothing there" (null) apart from a text that is empty.
std::optional<std::string> Taken(char* text) {
  if (!text) return std::nullopt;
  return TakeBrowserText(text);
}

// A malloc'd buffer the browser filled: out[0] the pointer, out[1] the length.
std::string TakeBytes(const unsigned* out) {
  // Call only after the browser reported success: the buffer is owned and freed here.
  char* bytes = reinterpret_cast<char*>(static_cast<uintptr_t>(out[0]));
  std::string taken(bytes, out[1]);
  std::free(bytes);
  return taken;
}

}  // namespace

bool WebFileExchange::Download(const std::string& fileName, const std::string& text) {
  return beamora_saves_download(fileName.c_str(), text.c_str()) != 0;
}

void WebFileExchange::Pick(size_t maxBytes) { beamora_saves_pick(static_cast<double>(maxBytes)); }

std::optional<std::string> WebFileExchange::TakePicked() { return Taken(beamora_saves_take_picked()); }

std::optional<std::string> WebFileExchange::TakeStartFragment() { return Taken(beamora_saves_take_fragment()); }

bool BrowserPrefersReducedMotion() { return beamora_saves_prefers_reduced_motion() != 0; }

std::optional<QrSymbol> EncodeQr(std::string_view text) {
  const std::optional<std::string> encoded = Taken(beamora_qr_encode(text.data(), text.size()));
  if (!encoded) return std::nullopt;
  std::istringstream in(*encoded);
  QrSymbol symbol;
  std::string modules;
  in >> symbol.version >> symbol.size >> modules;
  // The size must match the modules: size 21 needs 441 characters. A short or unreadable answer
  // fails here too.
  if (symbol.size <= 0 || modules.size() != static_cast<size_t>(symbol.size) * static_cast<size_t>(symbol.size)) {
    return std::nullopt;
  }
  for (char module : modules) symbol.dark.push_back(module == '1' ? 1 : 0);
  return symbol;
}

std::string Deflate(std::string_view bytes) {
  unsigned out[2] = {};
  // Failure is an empty string here; Inflate uses nullopt, because empty data is a proper result
  // of inflating.
  if (!beamora_deflate(bytes.data(), bytes.size(), out)) return {};
  return TakeBytes(out);
}

std::optional<std::string> Inflate(std::string_view compressed, size_t maxBytes) {
  unsigned out[2] = {};
  if (!beamora_inflate(compressed.data(), compressed.size(), static_cast<double>(maxBytes), out)) return std::nullopt;
  return TakeBytes(out);
}
