#pragma once

#include <compare>
#include <string>

namespace runtime {

/// An installed font, named as fontconfig knows it. Characters that it lacks come from other fonts.
struct FontSpec {
  static constexpr int kRegular = 400;
  static constexpr int kSemiBold = 600;
  static constexpr int kBold = 700;

  std::string family = "Inter";
  int weight = kRegular;
  bool italic = false;

  auto operator<=>(const FontSpec&) const = default;
};

/// How text looks before any markup changes it.
struct TextStyle {
  FontSpec font{};
  float size = 16;
  /// From baseline to baseline, as a multiple of the size.
  float lineHeight = 1.35F;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace runtime
