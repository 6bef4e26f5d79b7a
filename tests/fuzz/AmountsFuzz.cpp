// Amounts: any text either reads as a value in normal form or is refused with zero, and every
// value's text form reads back close to it. The input is read as a text, and its first twelve
// bytes as a raw value (coefficient and magnitude) to be written.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "FuzzCheck.h"
#include "game/core/BigNumber.h"

namespace {

bool IsNormal(const BigNumber& value) {
  if (value.coefficient == 0) return value.magnitude == 0;
  const double size = std::abs(value.coefficient);
  return size >= 0.01 && size < 1000;
}

// The text of `value` reads back, losing at most the truncated hundredths and the float's
// precision. Only the smallest magnitude may lose a value below 0.01 of it to zero.
void CheckWritesAndReadsBack(const BigNumber& value) {
  const std::string text = value.ToText();
  BigNumber read;
  FuzzCheck(BigNumber::TryParse(text, read), "a written amount does not read back");
  FuzzCheck(IsNormal(read), "a read amount is not in normal form");
  if (read.coefficient == 0 && value.magnitude == std::numeric_limits<int32_t>::min()) return;
  const double shift = static_cast<double>(int64_t{read.magnitude} - value.magnitude);
  const double atValueMagnitude = read.coefficient * std::pow(1000.0, shift);
  FuzzCheck(std::abs(atValueMagnitude - value.coefficient) <= 0.01 + std::abs(value.coefficient) * 1.2e-7,
            "a written amount reads back as another value");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  BigNumber read(5, 5);
  if (BigNumber::TryParse(text, read)) {
    FuzzCheck(IsNormal(read), "a read amount is not in normal form");
    CheckWritesAndReadsBack(read);
  } else {
    FuzzCheck(read.coefficient == 0 && read.magnitude == 0, "a refused text leaves a value behind");
  }

  if (size >= sizeof(double) + sizeof(int32_t)) {
    double coefficient = 0;
    int32_t magnitude = 0;
    std::memcpy(&coefficient, data, sizeof coefficient);
    std::memcpy(&magnitude, data + sizeof coefficient, sizeof magnitude);
    const BigNumber value(coefficient, magnitude);
    FuzzCheck(IsNormal(value), "a constructed amount is not in normal form");
    CheckWritesAndReadsBack(value);
  }
  return 0;
}
