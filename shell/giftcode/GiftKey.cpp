#include "shell/giftcode/GiftKey.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/digest/Digest.h"
#include "shell/giftcode/ServiceAnswer.h"

namespace GiftKey {

std::string Token(std::string_view tag, std::string_view ts, std::string_view key) {
  std::string text = "#";
  text += tag;
  text += ts;
  text += "|";
  text += key;
  text += "$";
  return Digest::Md5Hex(text);
}

FormFields Form(const Request& request) {
  return {{"ac", "checkkey"},        {"ts", request.ts},         {"key", request.key},
          {"gid", request.gid},      {"secure", request.secure}, {"device", request.device},
          {"token", request.token}};
}

std::optional<ActivityKeyData> Parse(const std::string& body) {
  nlohmann::json json;
  if (!ServiceAnswer::Parse(body, json)) return std::nullopt;
  ActivityKeyData data;
  ServiceAnswer::Fields(json).Field("code", data.code).Field("msg", data.msg);
  return data;
}

}  // namespace GiftKey

std::string GetKeyCodeTip(const std::string& code) {
  static const std::map<std::string, std::string> tips = {
      {"100", "兑换成功"},
      {"101", "请求过期，请尝试校准你的手机时间。"},
      {"102", "token错误，请重试！"},
      {"103", "礼包码格式错误"},
      {"104", "礼包码不存在或类型错误"},
      {"105", "礼包码维护中"},
      {"106", "礼包码尚未开启"},
      {"107", "礼包码已过期"},
      {"108", "礼包码已被使用"},
      {"109", "服务器开小差了，请重试！"},
      {"110", "请求非法"},
      {"111", "礼包编号不能为空"},
      {"112", "112"},
      {"114", "礼包验证中，请稍后"},
      {"115", "礼包码不存在"},
      {"116", "设备号为空或格式错误"},
  };
  const auto it = tips.find(code);
  const std::string message = it == tips.end() ? std::string() : it->second;
  Log::Debug("------code:" + code + " message" + message);
  return message;
}
