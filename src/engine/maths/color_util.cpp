/*
 * Converts between float colours, byte colours, hexadecimal text and packed integers. Hexadecimal
 * text is cut into channels and passed to RGB, which divides by 255. The two callers of ToBytes
 * differ in their rule: ToColor32 truncates and ToUint rounds, so 0.5 becomes 127 in one and 128
 * in the other.
 */
#include "engine/maths/color_util.h"

#include "engine/maths/vector_util.h"
#include "runtime/core/format.h"
#include "runtime/core/unicode.h"

namespace ColorUtil {
namespace {

constexpr float kFullByte = 255;

float ToFraction(int channel) { return static_cast<float>(channel) / kFullByte; }

int ReadHexadecimal(std::string_view text) {
  // Text that does not parse counts as 0.
  return static_cast<int>(runtime::ParseWhole<std::uint32_t>(runtime::unicode::Trim(text), 16).value_or(0));
}

Color32 ToBytes(Color color, std::uint8_t (*toByte)(float)) {
  return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

}  // namespace

Color RGB(int r, int g, int b, float alpha) { return {ToFraction(r), ToFraction(g), ToFraction(b), alpha}; }

// The type of alpha picks the overload: 1.0f is opaque, while the int 1 means 1/255.
Color RGB(int r, int g, int b, int alpha) { return RGB(r, g, b, ToFraction(alpha)); }

Color Hex(std::string_view r, std::string_view g, std::string_view b, float alpha) {
  return RGB(ReadHexadecimal(r), ReadHexadecimal(g), ReadHexadecimal(b), alpha);
}

Color Hex(std::string_view rgb, float alpha) {
  if (rgb.starts_with('#')) {
    rgb.remove_prefix(1);
  }
  // "#FF8000" passes without its sign and splits into 255, 128 and 0; any other length gives black
  // with the requested alpha.
  if (rgb.size() != 6) return Color::Black().WithAlpha(alpha);
  return Hex(rgb.substr(0, 2), rgb.substr(2, 2), rgb.substr(4, 2), alpha);
}

Color32 ToColor32(Color color) {
  return ToBytes(color, [](float channel) {
    return static_cast<std::uint8_t>(std::llrint(std::trunc(channel * kFullByte)));
  });
}

bool Equals(Color a, Color b) {
  return VectorUtil::Approximately(Vector4(a.r, a.g, a.b, a.a), Vector4(b.r, b.g, b.b, b.a));
}

std::uint32_t ToUint(Color color) {
  return ToUint(ToBytes(color, [](float channel) {
    // Clamping first keeps the product within 0 to 255, the range of the byte cast.
    return static_cast<std::uint8_t>(runtime::RoundToInt(runtime::Clamp01(channel) * kFullByte));
  }));
}

std::uint32_t ToUint(Color32 color) {
  // Red 0x12, green 0x34, blue 0x56 and alpha 0xFF pack to 0xFF123456. Widening to unsigned first
  // keeps the shift by 24 out of the sign bit of int.
  return std::uint32_t{color.a} << 24 | std::uint32_t{color.r} << 16 | std::uint32_t{color.g} << 8 | color.b;
}

}  // namespace ColorUtil
