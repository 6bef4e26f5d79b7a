#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "shell/bootstrap/ShellEnums.h"
#include "shell/sdk/SDKSwitches.h"

/// What a build decides about the shell: the title and channel, version labels, the SDK
/// switches, the scene chain and every web address and shared secret the shell uses.
///
/// Read from "settings/BuildSettings.json" below the asset folder, then from the untracked
/// "settings/BuildSettings.local.json" (same keys, any subset), then from environment variables
/// named BEAMORA_ followed by the key in upper snake case (nonceStr → BEAMORA_NONCE_STR,
/// TopOn → BEAMORA_TOP_ON). Later sources win. Keys are the field names below; the maps take
/// only JSON files. Values are never logged: the tracked file holds placeholders for the
/// private ones (nonce, keys, ids), which a real build supplies through the local file or the
/// environment.
struct BuildSettings : SDKSwitches {
  // Title and channel.
  EChannelType channel = EChannelType::None;  // configured channel; Android builds detect theirs
  EGameType gameType = EGameType::None;
  std::string identifier;   // Android application id; its bridge class is identifier + ".App"
  std::string showVersion;  // version label shown to the player
  int curVersion = 0;       // build number compared by the update check
  bool isDebug = false;     // engine debug log on or off
  bool offline = false;     // forces network reachability off (tests, `--offline`)

  // The SDK switches come from SDKSwitches; the thank-you letter of the SDK manager.
  bool useThanks = true;     // the thank-you letter may replace an ad
  int thankShowAdCount = 2;  // ad rewards needed before the letter appears

  // Scene chain.
  std::string firstScene = "Logo";
  float logoDurTime = 2.0f;  // seconds the logo stays up
  std::string logoNextScene = "Launcher";
  std::string mainScene = "Game";
  std::string splashVideoUrl;  // film of the splash scene, when the build has one
  std::string splashNextScene = "Launcher";
  std::string screenshotPrefix = "shot";
  std::string externalStorageRoot;  // folder that holds the shared id file; empty: the user's data home

  // Web services (base addresses; the callers add the fixed paths).
  std::string giftUrl;         // gift-code service
  std::string activityKeyUrl;  // gift-key service
  std::string checkUpdateUrl;  // game-version service

  // Pages opened in the browser or a store.
  std::string privacyUrl;        // Chinese privacy page
  std::string privacyGlobalUrl;  // international privacy document
  std::string userAgreementUrl;
  std::map<std::string, std::string> ageTipUrls;  // EGameType name → age-rating notice
  std::string marketUrl;                          // Android market; "/details?id=…" is added
  std::string qqGroupUrl;
  std::string bilibiliUrl;
  std::string xiaohongshuUrl;
  std::string hykbDeveloperUrl;
  std::string googlePlayDeveloperUrl;
  std::string tapTapDeveloperUrl;
  std::string webGameUrl;  // the browser build's address, where a save code travels to a phone

  // Shared secrets and per-title ids (placeholders in the tracked file).
  std::string nonceStr;        // 5 letters and digits, part of the gift-code signature
  std::string versionKey;      // 16 characters shared with the game-version service
  std::string keyTag;          // 3 characters of the gift-key token
  std::string editorDeviceId;  // device id sent from development runs
  std::string hykbSecure;      // this title's secure value on the gift-key service
  std::map<std::string, std::string> hykbGameIds;  // EGameType name → id on HYKB

  /// The settings of this run: loaded from the default asset folder on first use unless a
  /// run (the app, a test) installed its own.
  static const BuildSettings& Current();
  static void SetCurrent(const BuildSettings& settings);

  /// Reads the three sources below `assetRoot`. A missing tracked file, a bad file or a value
  /// of the wrong type keeps the defaults of what it could not read and logs the key (never the
  /// value); the result is always usable.
  static BuildSettings Load(const std::filesystem::path& assetRoot);
  /// The same, except that a number out of range in a file (7e777, or beyond its field) is
  /// an error of the build: `error` names the file and the field, empty when there is none.
  static BuildSettings Load(const std::filesystem::path& assetRoot, std::string& error);
};
