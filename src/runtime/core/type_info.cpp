/*
 * Describes types from the compiler's own type information: names are demangled and cut into
 * segments, and direct bases are looked up as descriptions in turn. Descriptions are made on first
 * request and kept in one locked table. Factories for creating objects live in a separate
 * registry, keyed by the address of the description.
 */
#include "runtime/core/type_info.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <span>
#include <typeindex>
#include <unordered_map>

#include "runtime/core/ordered_map.h"
#include "runtime/core/statics.h"

namespace runtime {
namespace {

std::string demangle(const char* symbol) {
  // The demangler allocates its result with malloc, hence the deleter. It gives null for a symbol
  // it cannot read, and then the raw symbol serves as the name.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), &std::free);
  return name ? name.get() : symbol;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a replacement that contains `from` cannot loop
  // for ever.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::string dottedName(const std::type_info& type) {
  std::string name = demangle(type.name());
  // Must come before the dots go in, since the pattern itself contains "::".
  replaceAll(name, "(anonymous namespace)::", "");
  replaceAll(name, "::", ".");
  return name;
}

// Splits at dots outside brackets and drops what the brackets hold: "a.B<c.D>.E" gives "a", "B"
// and "E". There is at least one segment, even for an empty name.
std::vector<std::string> segmentsOf(std::string_view dotted) {
  std::vector<std::string> segments(1);
  int depth = 0;
  for (const char character : dotted) {
    if (character == '<' || character == '(') {
      ++depth;
    } else if (character == '>' || character == ')') {
      --depth;
    } else if (depth == 0 && character == '.') {
      segments.emplace_back();
    } else if (depth == 0) {
      segments.back() += character;
    }
  }
  return segments;
}

// The platform's C++ ABI lists a class's direct bases in its type_info.
std::vector<const TypeInfo*> directBases(const std::type_info& type) {
  std::vector<const TypeInfo*> bases;
  // The ABI uses one class for a single plain base and another for the remaining cases of
  // inheritance. A type without bases matches neither and gets an empty list.
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
    bases.push_back(&TypeInfo::Of(*single->__base_type));
  } else if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
    for (const auto& base : std::span(several->__base_info, several->__base_count)) {
      bases.push_back(&TypeInfo::Of(*base.__base_type));
    }
  }
  return bases;
}

struct KnownTypes {
  // Recursive, because building a TypeInfo calls `Of` for its bases on the same thread while the
  // lock is held.
  std::recursive_mutex mutex;
  std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> types;
};

struct Registry {
  OrderedMap<const TypeInfo*, ObjectFactory> factories;
};

}  // namespace

TypeInfo::TypeInfo(const std::type_info& type)
    : native(type), fullName(dottedName(type)), nesting(segmentsOf(fullName)), bases(directBases(type)) {}

const TypeInfo& TypeInfo::Of(const std::type_info& type) {
  // Never destroyed: callers keep references in statics of their own.
  static auto& known = *new KnownTypes();
  const std::scoped_lock lock(known.mutex);
  // This reference survives the insertions that the constructor makes for the bases: an
  // unordered_map may rehash, but its elements stay in place.
  auto& info = known.types[type];
  if (!info) info.reset(new TypeInfo(type));
  return *info;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  // Searches the bases depth first. Comparing addresses is enough, as each type has one
  // description.
  return this == &other || std::ranges::any_of(bases, [&](const TypeInfo* base) { return base->IsA(other); });
}

void RegisterType(const TypeInfo& type, ObjectFactory factory) {
  auto& registry = Static<Registry>();
  registry.factories.insert_or_assign(&type, std::move(factory));
}

std::shared_ptr<Object> CreateInstance(const TypeInfo& type) {
  const auto& factories = Static<Registry>().factories;
  const auto found = factories.find(&type);
  return found == factories.end() ? nullptr : found->second();
}

}  // namespace runtime
