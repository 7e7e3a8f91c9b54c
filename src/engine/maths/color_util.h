#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/vocabulary.h"

/// A colour with one byte for each channel.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Color32&) const = default;
};

namespace ColorUtil {

/// Whole-number channels run to 255, a fractional alpha to 1. Nothing is clamped.
Color RGB(int r, int g, int b, float alpha = 1);
Color RGB(int r, int g, int b, int alpha);

/// A channel that is no hexadecimal number counts as 0.
Color Hex(std::string_view r, std::string_view g, std::string_view b, float alpha = 1);
/// Six digits, with or without a "#" in front. Any other length gives black.
Color Hex(std::string_view rgb, float alpha = 1);

/// Truncates, and keeps the low byte of a channel that is out of range.
Color32 ToColor32(Color color);

constexpr Color WithRed(Color color, float red) { return {red, color.g, color.b, color.a}; }
constexpr Color WithGreen(Color color, float green) { return {color.r, green, color.b, color.a}; }
constexpr Color WithBlue(Color color, float blue) { return {color.r, color.g, blue, color.a}; }
constexpr Color WithAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }

/// Equal but for rounding.
bool Equals(Color a, Color b);
constexpr bool Equals(std::optional<Color32> a, std::optional<Color32> b) { return a == b; }

/// 0xAARRGGBB. Unlike `ToColor32`, this clamps and rounds.
std::uint32_t ToUint(Color color);
std::uint32_t ToUint(Color32 color);
inline std::int32_t ToInt(Color32 color) { return static_cast<std::int32_t>(ToUint(color)); }

}  // namespace ColorUtil
