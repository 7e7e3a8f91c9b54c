#include "data/composition/data_composition.h"

#include "runtime/core/exceptions.h"
#include "runtime/core/format.h"
#include "runtime/core/log.h"
#include "runtime/core/type_info.h"

namespace hfi::core::data::composition {

using namespace runtime;

DataComposition::DataComposition() : components(std::make_shared<Members>()) {}

std::shared_ptr<DataComposition> DataComposition::Create(const Members& components) {
  auto composition = std::make_shared<DataComposition>();
  composition->AddRange(components);
  return composition;
}

void DataComposition::AddRange(const Members& added) {
  for (const auto& component : added) {
    append(component);
  }
}

void DataComposition::Reserve(int capacity) { components->reserve(std::max(capacity, 0)); }

const std::shared_ptr<DataComponent>& DataComposition::operator[](int index) const {
  Tessel::utils::detail::CheckRange(index, 1, components->size());
  return (*components)[index];
}

DataComposition::const_iterator DataComposition::begin() const { return {components, components->cbegin()}; }

DataComposition::const_iterator DataComposition::end() const { return {components, components->cend()}; }

std::shared_ptr<DataComposition> DataComposition::Clone() const {
  auto clone = std::make_shared<DataComposition>();
  for (const auto& component : Members(*components)) {
    clone->append(component->Clone());
  }
  return clone;
}

std::shared_ptr<DataComposition> DataComposition::ShallowClone() {
  auto clone = std::make_shared<DataComposition>();
  clone->components = components;
  clone->sourceComposition = sourceComposition ? sourceComposition : shared_from_this();
  return clone;
}

std::string DataComposition::ToString() const { return TypeOf<DataComposition>().FullName(); }

void DataComposition::attach(DataComponent& component) {
  component.Attach(sourceComposition ? sourceComposition : shared_from_this());
}

void DataComposition::append(const std::shared_ptr<DataComponent>& component) {
  if (!component) {
    Log::Error("Attempt to add a null component");
    return;
  }
  // Listed first, so that the component finds itself while it is attaching; one that is refused is not kept.
  const bool refused = component->Attached();
  if (!refused) {
    components->push_back(component);
  }
  attach(*component);
}

void DataComposition::throwMissing(const char* prefix, const std::type_info& type) {
  throw Exception(prefix + TypeInfo::Of(type).FullName());
}

void DataComponent::Attach(const std::shared_ptr<DataComposition>& owner) {
  if (!owner) throw ArgumentNullException("composition");
  if (attached) throw InvalidOperationException("Failed to attach " + TypeOf(*this).FullName());
  composition = owner;
  attached = true;
  attaching(*owner);
}

std::shared_ptr<DataComponent> DataComponent::Clone() const {
  if (!copy) throw NotSupportedException(TypeOf(*this).FullName() + " has to override Clone.");
  return copy(*this);
}

std::string DataComponent::ToString() const { return TypeOf(*this).ShortName(); }

std::shared_ptr<DataComposition> DataComponent::assertAttached() const {
  auto owner = composition.lock();
  if (!owner) throw InvalidOperationException("Component not attached.");
  return owner;
}

void DataComponent::warnRedundantLookup(const std::type_info& requested) const {
  Log::Warning(
      Format("Redundant GetOne call, consider using caller instead! Caller type: {0}, Requested type: {1}",
             TypeOf(*this).ShortName(), TypeInfo::Of(requested).ShortName()));
}

}  // namespace hfi::core::data::composition
