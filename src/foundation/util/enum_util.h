/*
 * Converts between the values, numbers and names of a described enumeration. EnumData reads the
 * members from Boost.Describe once for each type and keeps them in parallel lists, which are
 * searched from the front. The EnumUtil functions forward to that one instance and differ in how
 * they treat a value or name that is no member: an empty optional, an exception, a fallback or the
 * plain number.
 */
#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/exceptions.h"
#include "runtime/core/format.h"
#include "runtime/core/type_info.h"

namespace Utils::enums {

/// An enumeration whose names are declared beside it: `BOOST_DESCRIBE_ENUM(Suit, Hearts, Spades)`, or
/// `BOOST_DESCRIBE_NESTED_ENUM` inside a class.
template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

/// The members of an enumeration in three parallel lists. They ascend by value read as unsigned, so
/// negative ones come last.
template <DescribedEnum T>
class EnumData {
 public:
  // Built on the first call for each T and kept until the program ends, so the references handed
  // out by the accessors stay valid.
  static const EnumData& Get() {
    static const EnumData data;
    return data;
  }

  int Length() const { return static_cast<int>(values.size()); }
  const std::vector<std::string>& Names() const { return names; }
  const std::vector<int>& IntValues() const { return intValues; }
  const std::vector<T>& Values() const { return values; }

  /// Case matters.
  std::optional<T> TryParse(std::string_view name) const { return valueAt(names, name); }
  std::optional<T> FromInt(int value) const { return valueAt(intValues, value); }

  /// These throw InvalidOperationException for a value that is no member.
  int IntValue(T value) const { return intValues[indexOf(static_cast<int>(value))]; }
  const std::string& GetName(T value) const { return GetName(static_cast<int>(value)); }
  const std::string& GetName(int value) const { return names[indexOf(value)]; }

 private:
  EnumData() {
    std::vector<std::pair<T, std::string>> members;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
        [&](auto member) { members.emplace_back(member.value, member.name); });
    // Read as unsigned, -1 is the largest value, so members -1, 0 and 2 end up as 0, 2, -1. The
    // sort is stable so that members sharing a value keep their declared order; searches by value
    // then find the name declared first.
    std::ranges::stable_sort(members, {},
                             [](const auto& member) { return static_cast<unsigned>(member.first); });
    // One loop fills all three lists, so a position means the same member in each. valueAt and
    // indexOf depend on this.
    for (auto& [value, name] : members) {
      values.push_back(value);
      intValues.push_back(static_cast<int>(value));
      names.push_back(std::move(name));
    }
  }

  template <class Column, class Wanted>
  std::optional<T> valueAt(const Column& column, const Wanted& wanted) const {
    const auto found = std::ranges::find(column, wanted);
    if (found == column.end()) return std::nullopt;
    return values[found - column.begin()];
  }

  std::size_t indexOf(int value) const {
    const auto found = std::ranges::find(intValues, value);
    if (found == intValues.end()) {
      throw runtime::InvalidOperationException(
          runtime::Format("Invalid enum value {0} for type {1}", value, runtime::TypeOf<T>().FullName()));
    }
    return found - intValues.begin();
  }

  std::vector<std::string> names;
  std::vector<int> intValues;
  std::vector<T> values;
};

}  // namespace Utils::enums

namespace Utils::EnumUtil {

template <class T>
const std::vector<T>& Values() {
  return enums::EnumData<T>::Get().Values();
}

template <class T>
const std::vector<int>& IntValues() {
  return enums::EnumData<T>::Get().IntValues();
}

template <class T>
const std::vector<std::string>& Names() {
  return enums::EnumData<T>::Get().Names();
}

// T can't be deduced from an int, so this overload is called as GetName<T>(number), while
// GetName(value) picks the one below. Both throw for a value that is no member.
template <class T>
const std::string& GetName(int value) {
  return enums::EnumData<T>::Get().GetName(value);
}

template <enums::DescribedEnum T>
const std::string& GetName(T value) {
  return enums::EnumData<T>::Get().GetName(value);
}

template <class T>
std::optional<T> TryFromInt(int value) {
  return enums::EnumData<T>::Get().FromInt(value);
}

/// The member's name, or its number for a value that is no member.
template <enums::DescribedEnum T>
std::string NameOrNumber(T value) {
  const auto number = static_cast<int>(value);
  // The check comes first because GetName would throw. In an enumeration with members 0 to 2, the
  // value 7 gives "7".
  return TryFromInt<T>(number) ? GetName(value) : std::to_string(number);
}

// Only declared names match, so a number written as text, such as "2", gives nullopt.
template <class T>
std::optional<T> TryParse(std::string_view name) {
  return enums::EnumData<T>::Get().TryParse(name);
}

template <class T>
T Parse(std::string_view name) {
  if (const auto parsed = TryParse<T>(name)) return *parsed;
  throw runtime::ArgumentException("Could not parse to enum value: " + std::string(name));
}

// The default fallback is the value zero, whether or not a member has it.
template <class T>
T ParseOrDefault(std::string_view name, T fallback = {}) {
  return TryParse<T>(name).value_or(fallback);
}

}  // namespace Utils::EnumUtil
