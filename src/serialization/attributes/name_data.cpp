/*
 * Serves a display name from a versioned attribute, rebuilding the text when the combined version
 * differs from the one it was cached under.
 */
#include "serialization/attributes/name_data.h"

namespace hfi::core::data {

NameData::NameData(std::shared_ptr<Attribute> nameAttr) : nameAttr(std::move(nameAttr)) {
  if (!this->nameAttr) throw runtime::ArgumentNullException("nameAttr");
}

std::string NameData::name() const {
  if (cachedNameVersion != Version()) {
    cachedNameVersion = Version();
    cachedDisplayName = Value() ? Value()->DisplayText() : "";
  }
  return cachedDisplayName;
}

std::shared_ptr<composition::DataComponent> NameData::Clone() const {
  // Fills the cache first, so the copy starts with current text; both objects share one attribute.
  name();
  return std::make_shared<NameData>(*this);
}

}  // namespace hfi::core::data
