/*
 * Turns the gift-code service's JSON answers into structs, one parser for the normal answer and
 * one for the error form. An empty result means that the body was rejected by
 * ServiceAnswer::Parse. A filled one means only that it parsed: the caller still has to look at
 * success and error.
 */
#include "shell/giftcode/GiftCodeData.h"

#include <nlohmann/json.hpp>

#include "shell/giftcode/ServiceAnswer.h"

namespace {

GCResponseContent ReadContent(const nlohmann::json& json) {
  GCResponseContent content;
  ServiceAnswer::Fields(json).Field("name", content.name);
  // One amount fills two fields, the number and its text.
  ServiceAnswer::ReadWholeAmount(json, "number", content.number, content.numberText);
  return content;
}

}  // namespace

std::optional<GCResponseData> ParseGCResponseData(const std::string& body) {
  nlohmann::json json;
  if (!ServiceAnswer::Parse(body, json)) return std::nullopt;
  GCResponseData data;
  JsonReader::ObjectReader in = ServiceAnswer::Fields(json);
  in.Field("activity_id", data.activity_id).Field("nonce_str", data.nonce_str).Field("timestamp", data.timestamp);
  if (const nlohmann::json* content = in.Object("content")) data.content = ReadContent(*content);
  // A missing or non-array list leaves content_obj empty, and entries that are not objects are
  // skipped: [{}, 5, {}] gives two entries.
  if (const nlohmann::json* list = JsonReader::Member(json, "content_obj"); list && list->is_array()) {
    for (const nlohmann::json& entry : *list) {
      if (entry.is_object()) data.content_obj.push_back(ReadContent(entry));
    }
  }
  in.Field("sign", data.sign).Field("c_sign", data.c_sign).Field("error", data.error).Field("success", data.success);
  return data;
}

std::optional<GCErrorData> ParseGCErrorData(const std::string& body) {
  nlohmann::json json;
  if (!ServiceAnswer::Parse(body, json)) return std::nullopt;
  GCErrorData data;
  JsonReader::ObjectReader in = ServiceAnswer::Fields(json);
  in.Field("error", data.error).Field("message", data.message);
  // Without an info object both of its texts keep their defaults.
  if (const nlohmann::json* info = in.Object("info")) {
    ServiceAnswer::Fields(*info).Field("dev_message", data.info.dev_message).Field("hint", data.info.hint);
  }
  return data;
}
