#pragma once
#include "engine/core/EngineSystem.h"
#include "engine/render/FontMetrics.h"

/// The font metrics text layout uses: fixed proportions until a backend installs the real
/// font's. Reached through Engine::Get().Subsystem<FontSystem>().
class FontSystem : public EngineSubsystem {
 public:
  FontMetrics& Metrics() { return installed ? *installed : approximate; }
  /// Installs metrics owned by the caller, who removes them (none) before they go away.
  void SetMetrics(FontMetrics* metrics) {
    installed = metrics;
    ++metricsRevision;
  }
  /// Grows with each change of metrics, so cached layouts know to redo themselves.
  unsigned revision() const { return metricsRevision; }

 private:
  ApproximateFontMetrics approximate;
  FontMetrics* installed = nullptr;
  unsigned metricsRevision = 0;
};
