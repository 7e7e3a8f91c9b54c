#include "runtime/core/random.h"

#include <cmath>
#include <random>
#include <utility>

#include "runtime/core/statics.h"

namespace runtime {
namespace {

class SeededSource final : public RandomSource {
 public:
  explicit SeededSource(std::uint64_t seed) : engine(seed) {}

  int Range(int min, int max) override {
    if (min == max) return min;
    using Uniform = std::uniform_int_distribution<int>;
    return (min < max ? Uniform(min, max - 1) : Uniform(max + 1, min))(engine);
  }

  float Value() override {
    // As many steps as a float can tell apart next to 1.
    constexpr int kSteps = 1 << 24;
    return static_cast<float>(Range(0, kSteps + 1)) / kSteps;
  }

 private:
  std::mt19937_64 engine;
};

struct SharedSource {
  std::unique_ptr<RandomSource> source = MakeRandomSource(std::random_device()());
};

}  // namespace

float RandomSource::Range(float min, float max) { return std::lerp(min, max, Value()); }

std::unique_ptr<RandomSource> MakeRandomSource(std::uint64_t seed) {
  return std::make_unique<SeededSource>(seed);
}

RandomSource& Random::Source() { return *Static<SharedSource>().source; }

void Random::SetSource(std::unique_ptr<RandomSource> source) {
  Static<SharedSource>().source = std::move(source);
}

}  // namespace runtime
