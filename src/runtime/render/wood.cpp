#include "runtime/render/wood.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "runtime/maths/scalar.h"

namespace runtime {

namespace {

/// In pixels, across the grain and along it. Along the grain little changes, so few are needed.
constexpr int kAcross = 512;
constexpr int kAlong = 128;

using Profile = std::vector<float>;

/// Adds a smooth, repeating wobble of that many random steps.
void AddNoise(Profile& profile, std::size_t steps, float strength, std::minstd_rand& random) {
  std::uniform_real_distribution<float> level(-strength, strength);
  Profile levels(steps);
  std::ranges::generate(levels, [&] { return level(random); });
  for (std::size_t index = 0; index < profile.size(); ++index) {
    const float place = static_cast<float>(index * steps) / static_cast<float>(profile.size());
    const auto step = static_cast<std::size_t>(place);
    profile[index] += SmoothStep(levels[step], levels[(step + 1) % steps], place - std::floor(place));
  }
}

/// How light each fibre is.
Profile Fibres(std::minstd_rand& random) {
  Profile fibres(kAcross, 1);
  AddNoise(fibres, 14, 0.04F, random);
  AddNoise(fibres, 60, 0.035F, random);
  AddNoise(fibres, 230, 0.035F, random);
  return fibres;
}

/// Each board's own tone, with a dark seam and a lit edge beside it.
Profile Boards(int count, std::minstd_rand& random) {
  Profile shades(kAcross, 1);
  std::uniform_real_distribution<float> tone(0.94F, 1.06F);
  for (int board = 0; board < count; ++board) {
    const auto first = shades.begin() + board * kAcross / count;
    std::fill(first, shades.end(), tone(random));
    std::ranges::copy(std::array{0.55F, 0.7F, 1.12F}, first);
  }
  return shades;
}

/// How far the fibres have wandered sideways at a point, in pixels.
float Drift(int across, int along) {
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  const float u = kTurn * static_cast<float>(across) / kAcross;
  const float v = kTurn * static_cast<float>(along) / kAlong;
  return 4 * std::sin(v + 2 * std::sin(3 * u)) + 1.5F * std::sin(3 * v + 5 * u);
}

float ValueAt(const Profile& profile, float place) {
  const auto index = static_cast<std::size_t>(place + kAcross);
  return Lerp(profile[index % kAcross], profile[(index + 1) % kAcross], place - std::floor(place));
}

std::uint8_t Channel(float value) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(value) * 255)); }

}  // namespace

TexturePtr PaintWood(const Wood& wood) {
  std::minstd_rand random;
  const Profile fibres = Fibres(random);
  const Profile boards = Boards(std::min(wood.boards, kAcross / 8), random);

  const bool isUpright = wood.grain == Wood::Grain::Upright;
  auto texture = std::make_shared<Texture>(isUpright ? kAcross : kAlong, isUpright ? kAlong : kAcross);
  for (int y = 0; y < texture->Height(); ++y) {
    const std::span<Pixel> row = texture->EditRow(y);
    for (int x = 0; x < texture->Width(); ++x) {
      const int across = isUpright ? x : y;
      const float place = static_cast<float>(across) + Drift(across, isUpright ? y : x);
      const Color color = wood.color * (ValueAt(fibres, place) * boards[across]);
      row[x] = {Channel(color.r), Channel(color.g), Channel(color.b), 255};
    }
  }
  return texture;
}

}  // namespace runtime
