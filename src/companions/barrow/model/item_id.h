#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/core/guid.h"
#include "runtime/json/member_list.h"

namespace barrow {

/// The identity of a player or a campaign.
class ItemID {
 public:
  /// A new one, which matches nothing.
  ItemID() : ItemID(runtime::Guid::NewGuid()) {}
  ItemID(const runtime::Guid& value) : value(value), strValue(value.ToString()) {}

  static ItemID Empty() { return runtime::Guid(); }
  /// None for a text that is no GUID.
  static std::optional<ItemID> TryParse(std::string_view text);

  const runtime::Guid& Value() const { return value; }
  bool IsEmpty() const { return value.IsEmpty(); }
  std::string ToString() const { return value.ToString(); }
  bool operator==(const ItemID& other) const { return value == other.value; }

  void Describe(runtime::MemberList& members);
  void OnBeforeWrite() { valueText = value.ToString(); }
  /// A text that is no GUID gives the empty id, but is written back as it was.
  void OnAfterRead();

 private:
  runtime::Guid value;
  std::string strValue;
  /// `value` as the file shows it beside `strValue`. Only `strValue` is read back.
  std::string valueText;
};

}  // namespace barrow

template <>
struct std::hash<barrow::ItemID> {
  std::size_t operator()(const barrow::ItemID& id) const { return id.Value().Hash(); }
};
