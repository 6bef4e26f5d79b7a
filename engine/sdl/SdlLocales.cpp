/*
 * Turns SDL's locale list into plain strings, keeping its order.
 */
#include "engine/sdl/SdlLocales.h"

#include <SDL.h>

#include "engine/core/Log.h"

std::vector<std::string> SdlPreferredLocales() {
  std::vector<std::string> names;
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) {
    Log::Info(std::string("SDL reports no preferred locales: ") + SDL_GetError());
    return names;
  }
  // The array ends with an entry whose language is null.
  for (const SDL_Locale* locale = locales; locale->language; ++locale) {
    std::string name = locale->language;
    if (locale->country && *locale->country) name += std::string("_") + locale->country;
    names.push_back(std::move(name));
  }
  // One call frees the whole array; the names above are copies.
  SDL_free(locales);
  return names;
}
