/*
 * Fits a picture to the root canvas. Start collects the picture's rectangle, the canvas rectangle
 * and the image, then calls SetImageSize, which can be called again later with another sprite.
 */
#include "game/board/BackgroundFitter.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/board/ScreenFit.h"

void BackgroundFitter::Awake() { m_painting = gameObject().GetComponent<RectTransform>(); }

void BackgroundFitter::Start() {
  if (!m_painting) m_painting = gameObject().GetComponent<RectTransform>();
  if (!m_painting) {
    Log::Warning("BackgroundFitter has no rectangle to fit");
    return;
  }
  if (!m_uiCanvasRect) {
    if (GameObject* root = Engine::Get().FindByPathSuffix("UIRootCanvas")) {
      m_uiCanvasRect = root->GetComponent<RectTransform>();
    }
  }
  if (!m_uiCanvasRect) {
    Log::Warning("BackgroundFitter found no root canvas");
    return;
  }
  m_image = m_painting->gameObject().GetComponent<Image>();
  SetImageSize();
}

void BackgroundFitter::SetImageSize(const Sprite& _sprite) {
  if (!m_image || !m_painting || !m_uiCanvasRect) return;
  if (_sprite) m_image->sprite = _sprite;
  // The native size must be restored before measuring: FitPicture needs the sprite's own
  // proportions, not the size left by an earlier fit.
  m_image->SetNativeSize();
  const ScreenFit::PictureFit fit = ScreenFit::FitPicture(m_painting->Size(), m_uiCanvasRect->Size());
  // Both anchors and the pivot share one point, so the position {0, 0} puts the picture's pivot
  // exactly on the matching canvas point.
  m_painting->SetAnchors(fit.anchor, fit.anchor);
  m_painting->SetPivot(fit.anchor);
  if (fit.topAligned) m_painting->SetAnchoredPosition({0, 0});
  m_painting->SetSize(fit.size);
}
