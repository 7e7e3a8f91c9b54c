#pragma once

#include "data/composition/data_composition.h"
#include "serialization/attributes/attributes.h"

namespace hfi::core::data::composition {

/// The base of the data components that carry attributes: entities, archetypes, abilities and accounts.
class AttributeDataComponent : public DataComponent,
                               public Tessel::attributes::IHasAttributes,
                               public Tessel::utils::IVersionedModel {};

}  // namespace hfi::core::data::composition
