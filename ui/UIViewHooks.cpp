#include "ui/UIViewHooks.h"

#include "ui/UIManager.h"

void UIViewHooks::ShowFlyTip(const std::string& text, float seconds) {
  UIManager::Instance().ShowFlyTip(text, seconds);
}
