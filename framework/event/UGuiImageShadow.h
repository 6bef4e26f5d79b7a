#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Image;

/// A drop shadow for an image: a copy of the image in `shadowColor`, drawn behind its
/// siblings and kept at the image's position plus `offset` after every frame's updates.
class UGuiImageShadow : public Component {
 public:
  Vector3 offset{3, 3, 0};
  Color shadowColor{0, 0, 0, 0.3f};
  Image* curImage = nullptr;     ///< the image it shadows (a link)
  Image* shadowImage = nullptr;  ///< the shadow it made (owned by the scene)

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void FollowImage();
};
