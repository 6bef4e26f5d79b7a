/*
 * Turns a prop's table row and level into effect values, writes them as a label and applies them
 * to a beam's value. InitValues builds the values for a given level, while Upgrade carries
 * existing ones one level further. Text and Apply only read them, and the prop type decides which
 * of the values count. The functions keep no state.
 */
#include "game/board/PropEffect.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/core/tables/TableRows.h"

namespace PropEffect {

namespace {

float Stepped(float base, float increment, int steps) {
  float value = base;
  for (int i = 0; i < steps; ++i) value += increment;
  return value;
}

}  // namespace

PropEffectValues InitValues(const PropDBData& row, int level) {
  // Level 1 takes no steps and keeps the base: with base 2 and increment 1, level 3 takes two
  // steps and gives 4.
  const int steps = level - 1;
  PropEffectValues values;
  switch (row.proptype) {
    case PropType::Add:
      values.addValue = Stepped(row.addvalue, row.addvalueadd, steps);
      break;
    case PropType::Multi:
      values.multiValue = Stepped(row.multivalue, row.multivalueadd, steps);
      break;
    case PropType::AddMulti:
    case PropType::ReduceMulti:
      values.addValue = Stepped(row.addvalue, row.addvalueadd, steps);
      values.multiValue = Stepped(row.multivalue, row.multivalueadd, steps);
      break;
    case PropType::Scatte:
      values.fissionValue = Stepped(row.fissionvalue, row.fissionvalueadd, steps);
      break;
  }
  return values;
}

void Upgrade(PropEffectValues& values, const PropDBData& row) {
  switch (row.proptype) {
    case PropType::Add:
      values.addValue += row.addvalueadd;
      break;
    case PropType::Multi:
      values.multiValue += row.multivalueadd;
      break;
    case PropType::AddMulti:
    case PropType::ReduceMulti:
      values.addValue += row.addvalueadd;
      values.multiValue += row.multivalueadd;
      break;
    case PropType::Scatte:
      values.fissionValue += row.fissionvalueadd;
      break;
  }
}

std::string FormatFloat(float value) {
  char buffer[32];
  // A fraction built up by one float addition a level carries noise in its seventh digit
  // (3.86 shows as 3.860001), so a fraction is rounded to six digits before it is written.
  double shown = value;
  // Whole numbers skip this rounding and keep their seventh digit: 1234567 stays as it is, while
  // six digits would make it 1.23457e+06.
  if (shown != std::trunc(shown)) {
    std::snprintf(buffer, sizeof buffer, "%.6g", shown);
    shown = std::strtod(buffer, nullptr);
  }
  std::snprintf(buffer, sizeof buffer, "%.7g", shown);
  std::string text = buffer;
  // The label writes an exponent the way the game's number format does: 1E+07.
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

std::string Text(PropType type, const PropEffectValues& values) {
  switch (type) {
    case PropType::Add:
      return "+" + FormatFloat(values.addValue);
    case PropType::Multi:
      return "x" + FormatFloat(values.multiValue);
    case PropType::AddMulti:
      return "+" + FormatFloat(values.addValue) + " x" + FormatFloat(values.multiValue);
    case PropType::ReduceMulti:
      return FormatFloat(values.addValue) + " x" + FormatFloat(values.multiValue);
    case PropType::Scatte: {
      // Rounded down, so 0.125 reads 12%; the beam is still multiplied by the unrounded value.
      const float percent = values.fissionValue * 100.0f;
      return std::to_string(static_cast<long long>(std::floor(percent))) + "%";
    }
  }
  // Reached only by a type outside the cases above, such as the -1 of a prop without a row.
  return {};
}

BigNumber Apply(PropType type, const BigNumber& value, const PropEffectValues& values) {
  switch (type) {
    case PropType::Add:
      return value + values.addValue;
    case PropType::Multi:
      return value * values.multiValue;
    case PropType::AddMulti:
      return (value + values.addValue) * values.multiValue;
    case PropType::ReduceMulti: {
      BigNumber sum = value + values.addValue;
      // A negative add value could take the sum to zero or below, so it is held at 1 before
      // multiplying: 3 with -5 x2 gives 1 * 2 = 2, not -4.
      if (sum.AsDouble() < 1) sum = BigNumber(1.0);
      return sum * values.multiValue;
    }
    case PropType::Scatte:
      return value * values.fissionValue;
  }
  return value;
}

bool Turns(PropType type) {
  return type == PropType::Multi || type == PropType::AddMulti || type == PropType::ReduceMulti;
}

}  // namespace PropEffect
