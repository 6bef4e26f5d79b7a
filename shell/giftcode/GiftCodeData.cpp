#include "shell/giftcode/GiftCodeData.h"

#include <nlohmann/json.hpp>

#include "shell/giftcode/JsonFields.h"

namespace {

GCResponseContent ReadContent(const nlohmann::json& json) {
  GCResponseContent content;
  JsonFields::Read(json, "name", content.name);
  JsonFields::ReadWholeAmount(json, "number", content.number, content.numberText);
  return content;
}

}  // namespace

std::optional<GCResponseData> ParseGCResponseData(const std::string& body) {
  nlohmann::json json;
  if (!JsonFields::ParseObject(body, json)) return std::nullopt;
  GCResponseData data;
  JsonFields::Read(json, "activity_id", data.activity_id);
  JsonFields::Read(json, "nonce_str", data.nonce_str);
  JsonFields::Read(json, "timestamp", data.timestamp);
  if (const nlohmann::json* content = JsonFields::Object(json, "content")) data.content = ReadContent(*content);
  if (auto it = json.find("content_obj"); it != json.end() && it->is_array()) {
    for (const nlohmann::json& entry : *it) {
      if (entry.is_object()) data.content_obj.push_back(ReadContent(entry));
    }
  }
  JsonFields::Read(json, "sign", data.sign);
  JsonFields::Read(json, "c_sign", data.c_sign);
  JsonFields::Read(json, "error", data.error);
  JsonFields::Read(json, "success", data.success);
  return data;
}

std::optional<GCErrorData> ParseGCErrorData(const std::string& body) {
  nlohmann::json json;
  if (!JsonFields::ParseObject(body, json)) return std::nullopt;
  GCErrorData data;
  JsonFields::Read(json, "error", data.error);
  JsonFields::Read(json, "message", data.message);
  if (const nlohmann::json* info = JsonFields::Object(json, "info")) {
    JsonFields::Read(*info, "dev_message", data.info.dev_message);
    JsonFields::Read(*info, "hint", data.info.hint);
  }
  return data;
}
