#pragma once
#include <string>

#include "uikit/BasePanelUI.h"

class Text;

/// The waiting panel shown while a network request is under way; it covers everything and
/// turns its spinner until its user hides it.
class LoadingPanel : public BasePanelUI {
 public:
  using BasePanelUI::Show;

  Text* loadingTip = nullptr;
  Transform* spinner = nullptr;  ///< turned while the panel is shown; may be none
  float spinDegreesPerSecond = 270;

  /// Shows the panel in front of its siblings with the text `tip`.
  void Show(const std::string& tip);
  void Update() override;
};
