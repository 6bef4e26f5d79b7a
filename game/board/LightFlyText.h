#pragma once
#include <string>

#include "engine/core/Component.h"

class TextMesh;

/// A floating number shown where a beam paid out. GamePlay places, animates and pools it.
class LightFlyText final : public Component {
 public:
  TextMesh* textMesh = nullptr;  ///< the number shown (link)

  void ShowFlyText(const std::string& str);
};
