/*
 * Makes a tinted copy of the image beside it, then moves that copy along in each late update;
 * sprite, type and size are taken once, at the start.
 */
#include "framework/event/UGuiImageShadow.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void UGuiImageShadow::Start() {
  curImage = gameObject().GetComponent<Image>();
  if (!curImage) {
    Log::Warning("UGuiImageShadow on " + gameObject().name() + " has no image to shadow");
    return;
  }
  GameObject& shadow = gameObject().scene().CreateObject(gameObject().name() + "_shadow", transform().parent());
  RectTransform::Of(shadow).SetSize(RectTransform::Of(gameObject()).rect().size());
  shadowImage = &shadow.AddComponent<Image>();
  shadowImage->sprite = curImage->sprite;
  shadowImage->type = curImage->type;
  shadowImage->color = shadowColor;
  shadow.transform().SetAsFirstSibling();
  FollowImage();
}

void UGuiImageShadow::LateUpdate() {
  if (shadowImage) FollowImage();
}

void UGuiImageShadow::OnDestroy() {
  Log::Info("Script was destroyed");
  // The shadow is a sibling, not a child, so destroying this object alone would leave it behind.
  if (shadowImage) Engine::Get().Destroy(shadowImage->gameObject());
  shadowImage = nullptr;
}

void UGuiImageShadow::FollowImage() {
  Transform& shadow = shadowImage->transform();
  // With the default offset an image at (10, 20, 0) puts its shadow at (13, 23, 0).
  shadow.SetPosition(transform().position() + offset);
  shadow.SetLocalEulerAngles(transform().localEulerAngles());
  shadow.SetLocalScale(transform().localScale());
}
