#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// One item granted by a gift code: its display name ("金币" for gold) and amount.
struct GCResponseContent {
  std::string name;
  /// The amount when the answer gave a whole number of 0 or more: an integer, a number without
  /// a fraction (100.0) or a text of decimal digits ("100"). None for anything else.
  std::optional<double> number;
  std::string numberText;  ///< the amount as the answer wrote it, for log lines; empty when absent
};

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
