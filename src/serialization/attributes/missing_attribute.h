#pragma once

#include <vector>

#include "serialization/attributes/attribute.h"

namespace Tessel::attributes {

/// What an unknown key is answered with. It has no values and is never stored in a collection.
class MissingAttribute final : public ReadOnlyAttributeBase,
                               public std::enable_shared_from_this<MissingAttribute> {
 public:
  explicit MissingAttribute(int name) : name(name) {}

  int Name() const override { return name; }
  std::uint64_t Version() const override { return 1; }
  const runtime::TypeInfo& ValueType() const override { return runtime::TypeOf<runtime::Object>(); }
  std::any UntypedValue() const override { return {}; }
  std::any UntypedOriginalValue() const override { return {}; }
  std::any UntypedModValue() const override { return {}; }
  bool HasValue() const override { return false; }
  std::string ValueAsString() const override { return {}; }
  void WriteJson(runtime::JsonWriter& writer) const override { writer.WriteNull(); }

 private:
  std::shared_ptr<ReadOnlyAttributeBase> readOnlyView() override { return shared_from_this(); }

  int name;
};

/// One placeholder for each unknown key met so far. Any thread may call these.
namespace MissingAttributes {

std::shared_ptr<MissingAttribute> GetAttribute(int name);
std::vector<int> Names();
void Clear();

}  // namespace MissingAttributes
}  // namespace Tessel::attributes
