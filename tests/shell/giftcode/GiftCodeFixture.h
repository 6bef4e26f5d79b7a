/*
 * Joins a real gift-code manager to a fake host and a loopback service, so that tests can follow a
 * redemption from the call to the form sent and the answer. Redeem starts a request and runs
 * frames until the loading panel closes. Accepted answers gather in answers, and messages to the
 * player in the recording interface. The host's fields are plain values that a test sets before it
 * redeems.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/http/LoopbackService.h"
#include "framework/localization/Localization.h"
#include "shell/giftcode/GiftCodeHost.h"
#include "shell/giftcode/GiftCodeManager.h"
#include "shell/giftcode/ShellServiceTestSupport.h"

namespace giftcode_test {

using namespace shell_test;

class FakeGiftCodeHost : public GiftCodeHost {
 public:
  EChannelType channel = EChannelType::None;
  std::string tapClientId = "CID-42";
  std::string utid = "1700000000250123";
  std::string tapCharacterId;
  std::string kbUserId;
  std::vector<std::string> loading;  // "show:<text>" and "hide", in order

  EChannelType Channel() const override { return channel; }
  std::string TapClientId() const override { return tapClientId; }
  std::string Utid() const override { return utid; }
  std::string TapCharacterId() const override { return tapCharacterId; }
  std::string KbUserId() const override { return kbUserId; }
  void ShowLoading(const std::string& text) override { loading.push_back("show:" + text); }
  void HideLoading() override { loading.push_back("hide"); }
};

constexpr const char* nonce = "n0nc3";

/// A gift-code manager on a fake host, posting to a fake gift-code service on 127.0.0.1.
class GiftCodeFixture : public ::testing::Test {
 protected:
  GiftCodeFixture() {
    BuildSettings settings;
    settings.giftUrl = service.Url();
    settings.nonceStr = nonce;
    scope.emplace(settings);
    Localization::Instance().SetLanguage(AppLanguage::English);
    GameObject& object = engine.ActiveScene().CreateObject("GiftCodeManager");
    // Kept inactive until the host and the timeout are set, so the manager does not wake up
    // without them.
    object.SetActive(false);
    manager = &object.AddComponent<GiftCodeManager>();
    manager->host = &host;
    manager->requestOptions.timeoutMs = 500;
    object.SetActive(true);
  }

  /// Redeems `code` and runs frames until the loading panel is hidden again.
  void Redeem(const std::string& code) {
    // The hides are counted first, so a second Redeem in one test waits for its own hide and not
    // for an earlier one.
    const size_t hidesBefore = Hides();
    manager->UseGiftCode(code, [this](const GCResponseData& data) { answers.push_back(data); });
    ASSERT_TRUE(PumpFrames(engine, [&] { return Hides() > hidesBefore; }));
  }
  size_t Hides() const { return static_cast<size_t>(std::count(host.loading.begin(), host.loading.end(), "hide")); }
  std::vector<std::string> TipTexts() const {
    std::vector<std::string> texts;
    for (const auto& tip : ui.flyTips) texts.push_back(tip.text);
    return texts;
  }

  LoopbackService service;
  // Filled in the constructor body, because the settings need the address of the running service.
  std::optional<SettingsScope> scope;
  Engine engine{FixedClockConfig()};
  // Declared after the engine, so it is destroyed first and can still detach from the host.
  RecordingShellUi ui{engine};
  FakeGiftCodeHost host;
  GiftCodeManager* manager = nullptr;
  std::vector<GCResponseData> answers;
};

}  // namespace giftcode_test
