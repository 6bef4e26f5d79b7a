/*
 * Chooses a font file, trying the environment variable first and then two fontconfig queries. A
 * fontconfig result is tested for a Chinese character before it is preferred, but one without is
 * still accepted, with a warning, over having no text at all.
 */
#include "engine/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace {

constexpr FcChar32 kProbeCharacter = 0x4E2D;  // 中: the face must have Chinese glyphs

struct Match {
  FontFile file;
  bool hasChinese = false;
};

std::optional<Match> MatchPattern(FcConfig* config, const char* query) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query));
  if (!pattern) return std::nullopt;
  // Fontconfig expects both substitutions before a match: the first applies the configured rules,
  // the second fills in what is still unset.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!found) return std::nullopt;
  std::optional<Match> match;
  FcChar8* file = nullptr;
  if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch && file) {
    int index = 0;
    FcPatternGetInteger(found, FC_INDEX, 0, &index);
    FcCharSet* characters = nullptr;
    const bool chinese = FcPatternGetCharSet(found, FC_CHARSET, 0, &characters) == FcResultMatch &&
                         FcCharSetHasChar(characters, kProbeCharacter);
    // The file name belongs to the found pattern, so it is copied into a string before that is
    // destroyed.
    match = Match{FontFile{reinterpret_cast<const char*>(file), index}, chinese};
  }
  FcPatternDestroy(found);
  return match;
}

std::optional<FontFile> FromFontconfig() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return std::nullopt;
  std::optional<Match> best;
  for (const char* query : {"WenQuanYi Micro Hei", ":lang=zh-cn"}) {
    best = MatchPattern(config, query);
    // Fontconfig returns the nearest font even when the named one is not installed, so the name
    // proves nothing and the character test decides. If neither query passes, the second one's
    // result remains.
    if (best && best->hasChinese) break;
  }
  FcConfigDestroy(config);
  if (!best) return std::nullopt;
  if (!best->hasChinese) Log::Warning("no font with Chinese characters found; using " + best->file.path);
  return best->file;
}

}  // namespace

std::optional<FontFile> LocateFont() {
  if (const char* env = std::getenv("BEAMORA_FONT"); env && *env) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(env, ec)) return FontFile{env, 0};
    Log::Warning(std::string("BEAMORA_FONT names no readable file: ") + env);
  }
  if (auto file = FromFontconfig()) return file;
  Log::Error("no font found: texts will not be drawn (install fonts-wqy-microhei or set BEAMORA_FONT)");
  return std::nullopt;
}
