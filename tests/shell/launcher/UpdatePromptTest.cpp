/*
 * Presses the prompt's button once per address and checks which addresses reached the platform.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "shell/launcher/UpdateCheck.h"
#include "shell/launcher/UpdatePrompt.h"

// The download address comes from the version service; only web pages are opened.
TEST(UpdatePromptTest, TheButtonOpensOnlyAWebPage) {
  Engine engine;
  GameObject& object = engine.ActiveScene().CreateObject("UpdatePrompt");
  UpdatePrompt& prompt = object.AddComponent<UpdatePrompt>();
  prompt.updateBtn = &engine.ActiveScene().CreateObject("updateBtn", &object.transform()).AddComponent<Button>();
  engine.Frame(0.05);
  Platform& platform = engine.Subsystem<Platform>();
  for (const std::string url : {"https://hykb.example/app", "file:///etc/passwd", "intent://x", ""}) {
    CheckUpdateResultData result;
    result.download_url = url;
    prompt.Show(result);
    prompt.updateBtn->onClick.Invoke();
  }
  // The opened addresses are taken once after the loop, so this one comparison shows both that the
  // https page was opened and that the file, intent and empty addresses left nothing behind.
  EXPECT_EQ(platform.TakeOpenedUrls(), (std::vector<std::string>{"https://hykb.example/app"}));
}
