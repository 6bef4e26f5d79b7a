#pragma once
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

/// Reads a JSON object shipped as `<name>.json` below `assetRoot`, then lays the untracked
/// `<name>.local.json` over it (same keys, any subset), then the environment: for every key of
/// the result whose variable `<envPrefix><KEY IN UPPER SNAKE CASE>` is set, that text replaces
/// the value (a number or switch is parsed as such; a text that does not parse is ignored with
/// a warning). False when the shipped file is missing or not an object. Values are never logged.
bool LoadLayeredJson(const std::filesystem::path& assetRoot, const std::string& name, const std::string& envPrefix,
                     nlohmann::json& out);

/// nonceStr → NONCE_STR, TopOn → TOP_ON, Game4399 → GAME4399.
std::string UpperSnakeCase(const std::string& key);
