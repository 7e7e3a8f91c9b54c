/*
 * Reads an account's settings straight from the shared attribute and passes on its version, so
 * that whoever polls this component notices a change of the attribute.
 */
#pragma once

#include <memory>
#include <optional>

#include "data/composition/data_composition.h"
#include "serialization/attributes/attributes.h"
#include "storage/settings/server/save_requests.h"

namespace hfi::core::settings::serverSettings {

/// The settings attribute of an account, beside the account in its composition.
class ServerSettingsData : public DataComponent, public virtual Tessel::utils::IVersionedModel {
 public:
  using Attribute = Tessel::attributes::ReadOnlyAttribute<SettingsMap>;

  explicit ServerSettingsData(std::shared_ptr<Attribute> attribute) : attribute(std::move(attribute)) {}

  std::uint64_t Version() const override { return attribute->Version(); }

  std::optional<int> TryGetValue(int key) const {
    // No map at all and a map without the key both give nullopt.
    const auto map = attribute->Value();
    return map && map->contains(key) ? std::optional(map->at(key)) : std::nullopt;
  }

  // An attribute without a value reads as an empty map, so the two look alike here.
  SettingsMap GetAll() const { return attribute->Value() ? *attribute->Value() : SettingsMap(); }

 private:
  std::shared_ptr<Attribute> attribute;
};

}  // namespace hfi::core::settings::serverSettings
