#pragma once

#include <compare>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/guid.h"

namespace Tessel::utils::ids {

/// A GUID that signatures can tell from other kinds of GUID. The kind plays no role in equality, order or
/// hash. An id that may be missing is a `std::optional`, which sorts before every id.
class TypedID {
 public:
  const runtime::Guid& ToGuid() const { return guid; }
  /// 36 characters: lower-case digits grouped 8-4-4-4-12.
  std::string ToString() const { return guid.ToString(); }
  bool IsEmpty() const { return guid.IsEmpty(); }
  /// The same as `==`: an id of another kind with the same GUID is equal.
  bool IdEquals(const TypedID& other) const { return guid == other.guid; }

  /// -1, 0 or 1, as for the ids' texts.
  int CompareTo(const TypedID& other) const { return (guid > other.guid) - (guid < other.guid); }
  static int Compare(const std::optional<TypedID>& left, const std::optional<TypedID>& right) {
    return left && right ? left->CompareTo(*right) : int{left.has_value()} - int{right.has_value()};
  }

  friend auto operator<=>(const TypedID&, const TypedID&) = default;

 protected:
  explicit TypedID(const runtime::Guid& guid) : guid(guid) {}

 private:
  runtime::Guid guid;
};

/// Declares a kind of id: `struct DeckID : IDKind<DeckID> { using IDKind::IDKind; };`
template <class Kind>
class IDKind : public TypedID {
 public:
  /// The all-zero id. A fresh one comes from `New`.
  IDKind() : TypedID(runtime::Guid()) {}
  explicit IDKind(const runtime::Guid& guid) : TypedID(guid) {}
  /// Throws FormatException when the text is no GUID.
  explicit IDKind(std::string_view text) : TypedID(runtime::Guid::Parse(text)) {}

  static Kind CreateID(std::string_view text) { return Kind(text); }
  static Kind New() { return Kind(runtime::Guid::NewGuid()); }
  static Kind Empty() { return Kind(); }
};

}  // namespace Tessel::utils::ids

template <std::derived_from<Tessel::utils::ids::TypedID> ID>
struct std::hash<ID> {
  std::size_t operator()(const ID& id) const { return id.ToGuid().Hash(); }
};
