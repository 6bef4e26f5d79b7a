#include "shell/giftcode/ServiceAnswer.h"

#include <nlohmann/json.hpp>

namespace ServiceAnswer {

bool Parse(const std::string& body, nlohmann::json& out) {
  std::string problem;
  return JsonReader::Parse(body, "service answer", out, problem) && out.is_object();
}

JsonReader::ObjectReader Fields(const nlohmann::json& object) {
  JsonReader::ObjectReader reader(object, "service answer");
  reader.numbersAsText = true;
  return reader;
}

}  // namespace ServiceAnswer
