#include "serialization/attributes/missing_attribute.h"

#include <map>
#include <mutex>

#include "runtime/core/statics.h"

namespace Tessel::attributes {
namespace {

struct Placeholders {
  std::mutex mutex;
  std::map<int, std::shared_ptr<MissingAttribute>> byName;
};

}  // namespace

std::shared_ptr<MissingAttribute> MissingAttributes::GetAttribute(int name) {
  auto& placeholders = runtime::Static<Placeholders>();
  const std::scoped_lock lock(placeholders.mutex);
  auto& placeholder = placeholders.byName[name];
  if (!placeholder) {
    placeholder = std::make_shared<MissingAttribute>(name);
  }
  return placeholder;
}

std::vector<int> MissingAttributes::Names() {
  auto& placeholders = runtime::Static<Placeholders>();
  const std::scoped_lock lock(placeholders.mutex);
  std::vector<int> names;
  for (const auto& [name, placeholder] : placeholders.byName) {
    names.push_back(name);
  }
  return names;
}

void MissingAttributes::Clear() {
  auto& placeholders = runtime::Static<Placeholders>();
  const std::scoped_lock lock(placeholders.mutex);
  placeholders.byName.clear();
}

}  // namespace Tessel::attributes
