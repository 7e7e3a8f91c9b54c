#pragma once

#include <memory>

#include "serialization/attributes/attribute_definitions.h"

namespace LodgeAttributes {

/// The attributes that the hub knows: those of the rules engine, which it also lists, and three core ones,
/// which it only finds by key. Asked for the type of an unknown key, it warns instead of throwing.
std::shared_ptr<const Tessel::attributes::IAttributeDefinitions> Definitions();

}  // namespace LodgeAttributes
