#include "framework/actions/UIAct.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/actions/UIActTarget.h"

namespace {

// Removal at the end of the frame, unless the whole object is already on its way out.
void DestroyComponent(Component& component) {
  if (!component.gameObject().destroyRequested()) Engine::Get().Destroy(component);
}

}  // namespace

UIAct::UIAct(RectTransform* rectTransform, float duration)
    : m_rectTransform(rectTransform), m_duration(duration), selfLink(std::make_shared<UIAct*>(this)) {
  if (m_rectTransform) targetWatch = &m_rectTransform->gameObject().AddComponent<UIActTarget>(selfLink);
}

UIAct::~UIAct() { DropWatch(); }

void UIAct::Play() {
  Act::Play();
  if (!m_rectTransform) {
    Log::Warning("UI action has no target (released, or its object is gone); it ends at once");
    Finish();
    return;
  }
  DestroyTween();
  UITween& tween = AddTween(m_rectTransform->gameObject());
  tween.easeType = easeType;
  tween.loopStyle = loopStyle;
  tween.duration = m_duration;
  tween.onFinished.AddListener([link = std::weak_ptr<UIAct*>(selfLink)] {
    if (auto leaf = link.lock()) (*leaf)->Finish();
  });
  tween.PlayForward();
}

void UIAct::Stop() {
  if (UITween* tween = Tween()) tween->SetEnabled(false);
  Act::Stop();
}

void UIAct::Release() {
  Act::Release();
  DropTarget();
}

// Disabled at once, so a tween on its way out neither moves its target nor ends this leaf.
void UIAct::DestroyTween() {
  UITween* tween = Tween();
  if (!tween) return;
  tween->SetEnabled(false);
  DestroyComponent(*tween);
  ForgetTween();
}

void UIAct::DropTarget() {
  DestroyTween();
  DropWatch();
  m_rectTransform = nullptr;
}

void UIAct::DropWatch() {
  if (!targetWatch) return;
  targetWatch->Detach();
  DestroyComponent(*targetWatch);
  targetWatch = nullptr;
}

void UIAct::OnTargetGone() {
  ForgetTween();
  targetWatch = nullptr;
  m_rectTransform = nullptr;
}
