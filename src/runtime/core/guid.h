#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

/// A 128-bit identifier; all zero by default. Guids order as their texts do.
class Guid {
 public:
  /// In the order in which the text shows them.
  using Bytes = std::array<std::uint8_t, 16>;

  constexpr Guid() = default;
  constexpr explicit Guid(const Bytes& bytes) : bytes(bytes) {}

  /// Drawn from the system's entropy, so it stays unique when the game's randomness is seeded.
  static Guid NewGuid();

  /// Reads 32 hexadecimal digits, plain or grouped 8-4-4-4-12, bare or in braces or parentheses, and the
  /// field form "{0x0,0x0,0x0,{0x0,...}}". Case and surrounding white space do not matter.
  static std::optional<Guid> TryParse(std::string_view text);
  /// Throws FormatException where TryParse answers nothing.
  static Guid Parse(std::string_view text);

  bool IsEmpty() const { return bytes == Bytes{}; }
  const Bytes& ToBytes() const { return bytes; }
  /// 36 characters: lower-case digits grouped 8-4-4-4-12.
  std::string ToString() const;
  std::size_t Hash() const;

  auto operator<=>(const Guid&) const = default;

 private:
  Bytes bytes{};
};

}  // namespace runtime

template <>
struct std::hash<runtime::Guid> {
  std::size_t operator()(const runtime::Guid& guid) const { return guid.Hash(); }
};
