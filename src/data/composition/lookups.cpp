#include "data/composition/lookups.h"

namespace hfi::core::data::composition {

std::string NameLookup::ToString() const { return DataComponent::ToString() + " - '" + name() + "'"; }

std::string DescriptionLookup::ToString() const {
  return DataComponent::ToString() + ": " + description() + " (" + descriptionKey() + ")";
}

std::string ImageLookup::ToString() const { return DataComponent::ToString() + " - " + imageName(); }

void BasicName::SetName(std::string name) {
  basicName = std::move(name);
  markDirty();
}

std::shared_ptr<DataComponent> BasicName::Clone() const { return std::make_shared<BasicName>(basicName); }

void BasicDescription::SetDescription(LocalizableText description) {
  descriptionText = std::move(description);
  overrideDescription.clear();
  markDirty();
}

void BasicDescription::SetDescriptionWithoutLocalization(std::string text) {
  descriptionText = LocalizableText::Empty();
  overrideDescription = std::move(text);
  markDirty();
}

std::string BasicDescription::description() const {
  return overrideDescription.empty() ? descriptionText.DisplayText() : overrideDescription;
}

}  // namespace hfi::core::data::composition
