#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <deque>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

/// Pixel widths of a sprite's fixed edges, which nine-slice drawing does not stretch.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

/// How a picture becomes a sprite: pixels per world unit, the pivot (0..1 from the lower left)
/// and the nine-slice border.
struct SpriteOptions {
  float pixelsPerUnit = 100;
  Vector2 pivot{0.5f, 0.5f};
  SpriteBorder border;
};

/// What drawing and layout need to know of a sprite. A missing picture reports found = false
/// and a placeholder size of 100 × 100 pixels.
struct SpriteInfo {
  int width = 0, height = 0;  ///< pixels
  SpriteOptions options;
  bool found = false;
};

/// Pictures made in code, kept on the CPU until a window uploads them.
struct GeneratedPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  ///< rows from the top, 4 bytes a pixel
};

/// The pictures the renderer knows, by resource path below assets/ without extension. A path
/// names a file assets/<path>.png or a picture registered in code. Sizes come from the PNG
/// header, so headless runs lay out with true sizes without decoding anything; the window
/// backend decodes and uploads. Reached through Engine::Get().Subsystem<TextureCache>().
class TextureCache : public EngineSubsystem {
 public:
  static constexpr int kPlaceholderSize = 100;

  /// The id of a path, made on first use (ids stay valid for the life of the cache).
  TextureId Id(const std::string& path);
  /// Size and options; reads the PNG header on first use and logs once when it is missing.
  const SpriteInfo& Info(TextureId id);
  const SpriteInfo& Info(const Sprite& sprite) { return Info(Id(sprite.path)); }

  /// Registers (or replaces) a picture made in code under `path`; `rgba` holds width × height
  /// pixels, rows from the top. False, with a log line, when the sizes do not match.
  bool RegisterGenerated(const std::string& path, int width, int height, std::vector<uint8_t> rgba,
                         SpriteOptions options = {});
  /// Sets pivot, scale and border of a picture (file or generated).
  void SetOptions(const std::string& path, SpriteOptions options);

  /// The id of the grey copy of a picture (the disabled look), made on first use. It shares the
  /// picture's path, size, options and revision; the window backend desaturates its pixels.
  TextureId GreyId(TextureId id);
  /// For a grey copy the picture it is made from, else 0.
  TextureId GreySource(TextureId id) const;

  const std::string& PathOf(TextureId id) const;
  /// The picture made in code, or none for a file picture.
  const GeneratedPicture* Generated(TextureId id) const;
  std::filesystem::path FileOf(TextureId id) const;
  /// Grows whenever the picture or its options are replaced, so uploads know to redo it.
  unsigned Revision(TextureId id) const;

 private:
  struct Entry {
    std::string path;
    SpriteInfo info;
    bool infoLoaded = false;
    std::unique_ptr<GeneratedPicture> generated;
    unsigned revision = 0;
    TextureId greyOf = 0;  // the coloured picture of a grey copy
  };
  Entry* Find(TextureId id);
  const Entry* Find(TextureId id) const;
  void LoadInfo(Entry& entry) const;

  std::deque<Entry> entries;  // at id - 1; a deque keeps Info references valid as ids are added
  std::unordered_map<std::string, TextureId> ids;
  std::unordered_map<TextureId, TextureId> greyIds;  // coloured picture to its grey copy
};
