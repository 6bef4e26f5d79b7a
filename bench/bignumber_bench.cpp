// Costs of the BigNumber operations that run per beam and per frame: income sums, prices,
// affordability checks, and the text form written for display and saves.
#include <benchmark/benchmark.h>

#include <string>

#include "game/core/BigNumber.h"

namespace {

// Times one binary operator. The operation is a template parameter rather than a function pointer,
// so the lambda can be inlined and call overhead stays out of the figure.
template <typename Operation>
void RunBinary(benchmark::State& state, BigNumber a, BigNumber b, Operation op) {
  for (auto _ : state) {
    // The operands never change, so without these two barriers in each pass the compiler could
    // compute the result once, or fold it to a constant, and time an empty loop.
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    BigNumber result = op(a, b);
    // Marks the result as used; otherwise the whole operation could be dropped as dead code.
    benchmark::DoNotOptimize(result);
  }
}

void BM_AddSameMagnitude(benchmark::State& state) {
  RunBinary(state, BigNumber(123.25, 4), BigNumber(456.5, 4),
            [](const BigNumber& a, const BigNumber& b) { return a + b; });
}
BENCHMARK(BM_AddSameMagnitude);

void BM_AddWithCarry(benchmark::State& state) {
  // One magnitude step is a factor of 1000, so 750 at magnitude 3 adds 0.75 to 999.5. The sum,
  // 1000.25, passes 1000 and equals 1.00025 at magnitude 5.
  RunBinary(state, BigNumber(999.5, 4), BigNumber(750, 3),
            [](const BigNumber& a, const BigNumber& b) { return a + b; });
}
BENCHMARK(BM_AddWithCarry);

void BM_AddTooSmallToCount(benchmark::State& state) {
  // The operands are 20 steps, or 60 decimal digits, apart. A double holds about 16, so the
  // smaller one cannot alter the sum.
  RunBinary(state, BigNumber(5, 20), BigNumber(3, 0), [](const BigNumber& a, const BigNumber& b) { return a + b; });
}
BENCHMARK(BM_AddTooSmallToCount);

void BM_SubtractWithBorrow(benchmark::State& state) {
  // 1 at magnitude 2 less 0.5 leaves 0.5, which is 500 at magnitude 1.
  RunBinary(state, BigNumber(1, 2), BigNumber(500, 1), [](const BigNumber& a, const BigNumber& b) { return a - b; });
}
BENCHMARK(BM_SubtractWithBorrow);

void BM_MultiplyByDouble(benchmark::State& state) {
  BigNumber a(12.5, 6);
  double factor = 1.75;
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(factor);
    BigNumber result = a * factor;
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_MultiplyByDouble);

void BM_MultiplyTwoNumbers(benchmark::State& state) {
  // 40 * 50 = 2000 at magnitude 8, or 2 at magnitude 9.
  RunBinary(state, BigNumber(40, 3), BigNumber(50, 5), [](const BigNumber& a, const BigNumber& b) { return a * b; });
}
BENCHMARK(BM_MultiplyTwoNumbers);

void BM_DivideTwoNumbers(benchmark::State& state) {
  // 6 / 300 = 0.02 at magnitude 3, or 20 at magnitude 2.
  RunBinary(state, BigNumber(6, 7), BigNumber(300, 4), [](const BigNumber& a, const BigNumber& b) { return a / b; });
}
BENCHMARK(BM_DivideTwoNumbers);

void BM_Compare(benchmark::State& state) {
  // The smaller coefficient belongs to the larger number, so the magnitudes decide and the
  // comparison is true.
  BigNumber gold(12.5, 4);
  BigNumber price(999, 3);
  for (auto _ : state) {
    benchmark::DoNotOptimize(gold);
    benchmark::DoNotOptimize(price);
    bool affordable = gold >= price;
    benchmark::DoNotOptimize(affordable);
  }
}
BENCHMARK(BM_Compare);

void BM_ToText(benchmark::State& state) {
  BigNumber value(12.345678, 7);
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    // The string is created and destroyed inside the loop, so any allocation it needs counts
    // towards the time.
    std::string text = value.ToText();
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_ToText);

void BM_ToTextBelowAThousand(benchmark::State& state) {
  BigNumber value(512.125, 0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    std::string text = value.ToText();
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_ToTextBelowAThousand);

void BM_TryParse(benchmark::State& state) {
  const std::string text = "123.45K";
  for (auto _ : state) {
    // A fresh value per pass keeps one parse from seeing the last one's output; its construction
    // is timed too.
    BigNumber value;
    bool read = BigNumber::TryParse(text, value);
    benchmark::DoNotOptimize(read);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_TryParse);

void BM_TryParseGroupedWithBlank(benchmark::State& state) {
  const std::string text = "1,234,567.5 aa";
  for (auto _ : state) {
    BigNumber value;
    bool read = BigNumber::TryParse(text, value);
    benchmark::DoNotOptimize(read);
    benchmark::DoNotOptimize(value);
  }
}
BENCHMARK(BM_TryParseGroupedWithBlank);

}  // namespace
