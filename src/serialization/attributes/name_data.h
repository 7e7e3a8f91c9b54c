#pragma once

#include "data/composition/lookups.h"
#include "serialization/attributes/mutable_attribute.h"
#include "serialization/wire_vocabulary.h"

namespace hfi::core::data {

/// A name taken from an attribute. Its text is kept until the attribute changes: after a change of
/// language, call ClearCache.
class NameData : public composition::NameLookup {
 public:
  using Attribute = Tessel::attributes::ReadOnlyAttribute<LocalizableText>;

  /// Throws ArgumentNullException for null.
  explicit NameData(std::shared_ptr<Attribute> nameAttr);

  void ClearCache() { cachedNameVersion = 0; }

  const std::shared_ptr<LocalizableText>& Value() const { return nameAttr->Value(); }
  std::string UnlocalizedName() const { return Value() ? Value()->ID() : ""; }

  std::uint64_t Version() const override { return NameLookup::Version() + nameAttr->Version(); }
  std::shared_ptr<composition::DataComponent> Clone() const override;
  std::string ToString() const override { return "NameData - Name: " + name(); }

 private:
  std::string name() const override;

  std::shared_ptr<Attribute> nameAttr;
  mutable std::string cachedDisplayName;
  mutable std::uint64_t cachedNameVersion = 0;
};

}  // namespace hfi::core::data
