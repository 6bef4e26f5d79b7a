#pragma once
#include <string>

#include "engine/core/Component.h"

class Button;
class Text;
struct CheckUpdateResultData;

/// The update prompt inside the launcher's interface: the service's tip and a button that
/// opens the download page. Hidden until the version check finds this build too old.
class UpdatePrompt : public Component {
 public:
  GameObject* root = nullptr;  ///< switched on to show the prompt
  Text* tipText = nullptr;
  Button* updateBtn = nullptr;
  std::string downloadUrl;

  void Start() override;
  void Show(const CheckUpdateResultData& result);
};
