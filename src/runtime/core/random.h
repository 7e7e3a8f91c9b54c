#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <ranges>

namespace runtime {

/// A stream of random numbers for games, not for secrets. Tests derive from it to script the outcomes.
class RandomSource {
 public:
  virtual ~RandomSource() = default;

  /// From `min` up to but not including `max`; `min` when the two are equal. With `max` below `min` the
  /// range runs downwards, and still includes `min` and excludes `max`.
  virtual int Range(int min, int max) = 0;
  /// From 0 to 1, both included.
  virtual float Value() = 0;

  /// From `min` to `max`, both included.
  float Range(float min, float max);

  template <std::ranges::random_access_range Items>
  void Shuffle(Items&& items) {
    const auto first = std::ranges::begin(items);
    for (auto remaining = static_cast<int>(std::ranges::size(items)); remaining > 1; --remaining) {
      std::ranges::iter_swap(first + (remaining - 1), first + Range(0, remaining));
    }
  }
};

/// A source that repeats its numbers for the same seed.
std::unique_ptr<RandomSource> MakeRandomSource(std::uint64_t seed);

/// The randomness that the whole app shares; unpredictable unless seeded. Main thread only.
struct Random {
  static RandomSource& Source();
  static void SetSource(std::unique_ptr<RandomSource> source);
  static void Seed(std::uint64_t seed) { SetSource(MakeRandomSource(seed)); }

  static int Range(int min, int max) { return Source().Range(min, max); }
  static float Range(float min, float max) { return Source().Range(min, max); }
  static float Value() { return Source().Value(); }

  template <std::ranges::random_access_range Items>
  static void Shuffle(Items&& items) {
    Source().Shuffle(items);
  }
};

}  // namespace runtime
