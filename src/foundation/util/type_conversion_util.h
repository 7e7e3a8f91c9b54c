#pragma once

#include <any>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/logging/debug.h"
#include "foundation/util/enum_util.h"
#include "runtime/core/type_info.h"

namespace hfi::core::util::TypeConversionUtil {

/// Finds the member with exactly this name. Failing that, it logs an error and gives the value -1.
template <class Enum>
bool TryEnumConvert(std::string_view source, Enum& result) {
  const std::optional<Enum> member = Utils::EnumUtil::TryParse<Enum>(source);
  result = member.value_or(static_cast<Enum>(-1));
  if (!member) {
    Logging::Debug::LogError("Unable to convert " + std::string(source) + " to " +
                             runtime::TypeOf<Enum>().FullName() + ", value does not exist.");
  }
  return member.has_value();
}

namespace detail {

/// An argument that fits a parameter of type T, and none that T would have to be converted to.
template <class T>
struct Exactly {
  template <std::same_as<T> Parameter>
  operator Parameter() const;
};

}  // namespace detail

/// Converts by the first of these that applies: the value is a Target already, it is the name of one of an
/// enumeration's members, Target has a constructor for exactly its type, it has a conversion to Target.
/// Numbers of different types are not converted.
template <class Target, class Source>
std::optional<Target> TryConvertTo(const Source& source) {
  if constexpr (std::same_as<Target, std::any> || std::same_as<Target, Source> ||
                std::derived_from<Source, Target>) {
    return std::optional<Target>(std::in_place, source);
  } else if constexpr (std::is_enum_v<Target> && std::convertible_to<const Source&, std::string_view>) {
    Target member{};
    return TryEnumConvert(source, member) ? std::optional(member) : std::nullopt;
  } else if constexpr (!std::is_aggregate_v<Target> &&
                       std::constructible_from<Target, detail::Exactly<Source>>) {
    return std::optional<Target>(std::in_place, source);
  } else if constexpr (requires { source.operator Target(); }) {
    return source.operator Target();
  } else {
    return std::nullopt;
  }
}

}  // namespace hfi::core::util::TypeConversionUtil
