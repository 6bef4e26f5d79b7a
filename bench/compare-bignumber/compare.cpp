// The C++ half of the break_infinity.js comparison, one trial per run (compare.js alternates the
// two sides). It draws the same seeded inputs as compare.js, runs the same operation counts and
// prints one JSON line per operation: its time and a checksum that consumes every result, so that
// no operation can be optimised away.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/core/BigNumber.h"

namespace {

/// xorshift32, written the same way in compare.js so that both sides draw identical inputs.
class Draw {
 public:
  explicit Draw(uint32_t seed) : state(seed) {}
  double Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state / 4294967296.0;
  }

 private:
  uint32_t state;
};

struct Plan {
  uint32_t seed = 0;
  size_t count = 0;  ///< inputs per round, a power of two
  int arithmeticRounds = 0;
  int textRounds = 0;
};

struct Inputs {
  std::vector<BigNumber> left;
  std::vector<BigNumber> right;
  std::vector<double> factors;
  std::vector<std::string> texts;  ///< the text form of `left`
};

/// Coefficients in [1, 1000) and magnitudes 0 to 20, so that sums meet every alignment case.
BigNumber DrawValue(Draw& draw) {
  double coefficient = 1 + 999 * draw.Next();
  int magnitude = static_cast<int>(draw.Next() * 21);
  return BigNumber(coefficient, magnitude);
}

Inputs MakeInputs(const Plan& plan) {
  Draw draw(plan.seed);
  Inputs inputs;
  for (size_t i = 0; i < plan.count; ++i) {
    inputs.left.push_back(DrawValue(draw));
    inputs.right.push_back(DrawValue(draw));
    inputs.factors.push_back(0.5 + 2 * draw.Next());
  }
  for (const BigNumber& value : inputs.left) inputs.texts.push_back(value.ToText());
  return inputs;
}

/// Runs `body(i, j)` over every input i of a round, pairing it with j = i + round: a tenth of the
/// rounds untimed, so that caches, branch predictors and the clock speed settle, then `rounds`
/// timed rounds.
template <typename Body>
void Measure(const char* operation, const Plan& plan, int rounds, Body body) {
  size_t mask = plan.count - 1;
  double checksum = 0;
  auto runRounds = [&](int count) {
    for (int round = 0; round < count; ++round)
      for (size_t i = 0; i < plan.count; ++i) checksum += body(i, (i + round) & mask);
  };
  runRounds(rounds / 10 + 1);
  auto start = std::chrono::steady_clock::now();
  runRounds(rounds);
  std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  std::printf("{\"operation\":\"%s\",\"operations\":%zu,\"seconds\":%.9f,\"checksum\":%.17g}\n", operation,
              plan.count * rounds, elapsed.count(), checksum);
}

double Fold(const BigNumber& value) { return value.coefficient + value.magnitude; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s SEED COUNT ARITHMETIC_ROUNDS TEXT_ROUNDS\n", argv[0]);
    return 2;
  }
  Plan plan;
  plan.seed = static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10));
  plan.count = std::strtoul(argv[2], nullptr, 10);
  plan.arithmeticRounds = std::atoi(argv[3]);
  plan.textRounds = std::atoi(argv[4]);
  if (plan.seed == 0 || plan.count == 0 || (plan.count & (plan.count - 1)) != 0) {
    std::fprintf(stderr, "the seed must be non-zero and the count a power of two\n");
    return 2;
  }
  const Inputs in = MakeInputs(plan);
  const auto& a = in.left;
  const auto& b = in.right;

  Measure("add", plan, plan.arithmeticRounds, [&](size_t i, size_t j) { return Fold(a[i] + b[j]); });
  Measure("subtract", plan, plan.arithmeticRounds, [&](size_t i, size_t j) { return Fold(a[i] - b[j]); });
  Measure("multiply by double", plan, plan.arithmeticRounds,
          [&](size_t i, size_t j) { return Fold(a[i] * in.factors[j]); });
  Measure("compare", plan, plan.arithmeticRounds,
          [&](size_t i, size_t j) { return static_cast<double>(BigNumber::Compare(a[i], b[j])); });
  Measure("to text", plan, plan.textRounds, [&](size_t, size_t j) {
    std::string text = a[j].ToText();
    return static_cast<double>(text.size() + static_cast<unsigned char>(text[0]));
  });
  Measure("parse", plan, plan.textRounds, [&](size_t, size_t j) {
    BigNumber value;
    BigNumber::TryParse(in.texts[j], value);
    return Fold(value);
  });
  return 0;
}
