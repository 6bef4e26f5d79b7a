/*
 * Reads service answers leniently on top of JsonReader. Parse comes first and yields the object
 * that Fields and ReadWholeAmount then read from. Amounts of every JSON type end in Bounded, so
 * one range holds for all of them.
 */
#include "shell/giftcode/ServiceAnswer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace ServiceAnswer {
namespace {

// 2^53: below it a double holds every whole number exactly; no gift comes near it, and an
// amount beyond (1e308) would be an astronomical credit.
constexpr double kAmountLimit = 9007199254740992.0;

// The limit itself is refused, and so is NaN, since it fails both comparisons.
std::optional<double> Bounded(double amount) {
  return amount >= 0 && amount < kAmountLimit ? std::optional<double>(amount) : std::nullopt;
}

std::optional<double> WholeAmountOfText(const std::string& text) {
  // The digit test comes first because from_chars would also take "1.5", "-5" or "1e3". "007"
  // passes and gives 7.
  const bool digits =
      !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A long enough run of digits overflows a double and is reported as an error here.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return Bounded(value);
}

std::optional<double> WholeAmountOf(const nlohmann::json& value) {
  // Must come before the signed test, which is true for unsigned values as well; a huge one read
  // as signed could turn negative.
  if (value.is_number_unsigned()) return Bounded(static_cast<double>(value.get<unsigned long long>()));
  if (value.is_number_integer()) return Bounded(static_cast<double>(value.get<long long>()));
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // 100.0 gives 100 and 2.5 gives none. Infinity equals its own floor, but Bounded refuses it.
    return std::floor(number) == number ? Bounded(number) : std::nullopt;
  }
  if (value.is_string()) return WholeAmountOfText(value.get<std::string>());
  return std::nullopt;
}

}  // namespace

bool Parse(const std::string& body, nlohmann::json& out) {
  std::string problem;
  if (!JsonReader::Parse(body, "service answer", out, problem)) {
    Log::Warning(problem + "; the answer is refused");
    return false;
  }
  // Valid JSON such as an array also gives false, though without a warning.
  return out.is_object();
}

JsonReader::ObjectReader Fields(const nlohmann::json& object) {
  JsonReader::ObjectReader reader(object, "service answer");
  reader.numbersAsText = true;
  return reader;
}

void ReadWholeAmount(const nlohmann::json& object, std::string_view key, std::optional<double>& amount,
                     std::string& text) {
  const nlohmann::json* member = JsonReader::Member(object, key);
  amount = member ? WholeAmountOf(*member) : std::nullopt;
  // The text is kept even when the amount is refused: "2.5" leaves the amount empty and the text
  // 2.5. Strings are taken without their quotes, which dump would add.
  text = !member ? std::string() : member->is_string() ? member->get<std::string>() : member->dump();
}

}  // namespace ServiceAnswer
