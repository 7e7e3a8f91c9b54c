/*
 * Formats an item as one line of text, in which the attributes appear only as their type's full
 * name, or as nothing when absent.
 */
#include "serialization/records/item.h"

namespace hfi::core::collection {

std::string Item::ToString() const {
  return runtime::Format(
      "Item, ItemId: {0}, OwnerId: {1}, ArchetypeId: {2}, LockId: {3}, Created: {4}, IsTradable: {5}, "
      "Name: {6}, InvoiceId: {7}, Attributes: {8}",
      itemID, ownerID, archetypeID, lockID, created, isTradable, name, invoiceID,
      attributes ? runtime::TypeOf(*attributes).FullName() : "");
}

}  // namespace hfi::core::collection
