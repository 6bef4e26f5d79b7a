/*
 * Passes text to and from SDL's clipboard, logging a refused write.
 */
#include "engine/sdl/SdlClipboard.h"

#include <SDL.h>

#include "engine/core/Log.h"

bool SdlClipboard::SetText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) == 0) return true;
  Log::Warning(std::string("cannot place the text on the clipboard: ") + SDL_GetError());
  return false;
}

std::string SdlClipboard::GetText() const {
  char* text = SDL_GetClipboardText();  // an empty string, never null, when there is none
  std::string copy = text ? text : "";
  // SDL allocated this buffer, so it goes back through SDL_free once copied.
  SDL_free(text);
  return copy;
}
