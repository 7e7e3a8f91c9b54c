/*
 * Carries an id through a saved file as text, where `strValue` alone decides the GUID on reading
 * and the other text is there to be seen.
 */
#include "companions/barrow/model/item_id.h"

#include "runtime/json/members.h"

namespace barrow {

using runtime::Guid;

std::optional<ItemID> ItemID::TryParse(std::string_view text) {
  const std::optional<Guid> parsed = Guid::TryParse(text);
  if (!parsed) return std::nullopt;
  return ItemID(*parsed);
}

void ItemID::Describe(runtime::MemberList& members) {
  members.Add("Value", valueText).Add("strValue", strValue);
}

void ItemID::OnAfterRead() { value = Guid::TryParse(strValue).value_or(Guid()); }

}  // namespace barrow
