#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace runtime {

/// The names and numbers of one enumeration, with its type erased.
struct EnumTable {
  struct Entry {
    std::string_view name;
    std::int64_t number;
  };

  /// The number of the enumerator with exactly this name.
  std::optional<std::int64_t> Find(std::string_view name) const;
  /// As Find, and for flags also names joined by commas.
  std::optional<std::int64_t> Parse(std::string_view text) const;
  /// The enumerator's name, or for flags the names joined by ", "; nothing when no names add up to it.
  std::optional<std::string> NameOf(std::int64_t number) const;

  std::span<const Entry> entries;
  bool isFlags;
};

namespace detail {

template <template <class...> class List, class... Enumerators>
constexpr auto EntriesOf(List<Enumerators...>) {
  return std::array<EnumTable::Entry, sizeof...(Enumerators)>{
      {{Enumerators::name, static_cast<std::int64_t>(Enumerators::value)}...}};
}

}  // namespace detail

/// An enumeration counts as flags when it has an operator|.
template <class Enum>
const EnumTable& EnumTableOf() {
  static_assert(boost::describe::has_describe_enumerators<Enum>::value,
                "List the enumerators with BOOST_DESCRIBE_ENUM");
  static constexpr auto kEntries = detail::EntriesOf(boost::describe::describe_enumerators<Enum>());
  static constexpr EnumTable kTable{kEntries, requires(Enum flag){{flag | flag} -> std::same_as<Enum>;
}
};  // namespace runtime
return kTable;
}

}  // namespace runtime
