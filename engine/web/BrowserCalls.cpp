/*
 * Turns a malloc'd browser string into an owned one, freeing the original.
 */
#include "engine/web/BrowserCalls.h"

#include <cstdlib>

std::string TakeBrowserText(char* text) {
  if (!text) return {};
  std::string copy(text);
  std::free(text);
  return copy;
}
