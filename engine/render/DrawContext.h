#pragma once
#include "engine/render/DrawList.h"

class FontMetrics;
class TextureCache;

/// What a renderer needs while it adds its commands to the frame.
struct DrawContext {
  DrawList& list;
  TextureCache& textures;
  FontMetrics& metrics;
  unsigned metricsRevision;  ///< changes when other font metrics are installed
};
