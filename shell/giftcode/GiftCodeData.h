#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/giftcode/GiftItem.h"

/// One item granted by a gift code, as the answer names it.
using GCResponseContent = GiftItem;

/// The gift-code service's answer to an accepted code.
struct GCResponseData {
  std::string activity_id;
  std::string nonce_str;
  int timestamp = 0;
  GCResponseContent content;
  std::vector<GCResponseContent> content_obj;
  std::string sign;
  std::string c_sign;
  int error = 0;
  bool success = false;
};

struct GCErrorInfo {
  std::string dev_message;
  std::string hint;
};

/// The gift-code service's answer to a refused code; `message` is meant for the player.
struct GCErrorData {
  std::string error;
  std::string message;
  GCErrorInfo info;
};

/// Receives the answer to an accepted code; runs on the main thread.
using GiftCodeCallBack = std::function<void(const GCResponseData&)>;

/// Reads an answer body. Keys the record lacks are ignored; missing keys and values of another
/// type keep the record's defaults. None when the body is not a JSON object.
std::optional<GCResponseData> ParseGCResponseData(const std::string& body);
std::optional<GCErrorData> ParseGCErrorData(const std::string& body);
