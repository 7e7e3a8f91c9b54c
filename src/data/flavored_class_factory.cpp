/*
 * Keeps one shared registry of classes and answers each request with the first class that fits.
 * Registration sorts the entries by how many distinct flavours they name, so creation can walk the
 * list from the front and stop at the first match. The constructors stored with that class are
 * then tried in the order in which they were registered.
 */
#include "data/flavored_class_factory.h"

#include <algorithm>
#include <set>

#include "runtime/core/exceptions.h"
#include "runtime/core/statics.h"

namespace hfi::core::data {

using namespace runtime;

struct FlavoredClassFactory::Registry {
  struct Entry {
    const TypeInfo* type;
    FlavoredClassAttribute attribute;
    std::set<std::string> flavors;
    std::vector<Constructor> constructors;
  };

  // The pointer is valid only until the next entry is inserted, which may move the vector's
  // elements.
  Entry* Find(const TypeInfo& type) {
    const auto found = std::ranges::find(flavoredClasses, &type, &Entry::type);
    return found == flavoredClasses.end() ? nullptr : &*found;
  }

  /// Most flavours first.
  std::vector<Entry> flavoredClasses;
};

void FlavoredClassFactory::add(const TypeInfo& type, const FlavoredClassAttribute& attribute,
                               Constructor constructor) {
  Registry& registry = Static<Registry>();
  if (Registry::Entry* known = registry.Find(type)) {
    // A known type gains only another constructor; its attribute and its place in the order stay
    // as they were.
    known->constructors.push_back(std::move(constructor));
    return;
  }
  const std::set flavors(attribute.Flavors.begin(), attribute.Flavors.end());
  // Inserting before the first smaller entry keeps ties in order of registration: with sizes 3, 2,
  // 1, a new class of 2 goes between the 2 and the 1. Sizes count distinct names, since a set
  // drops repeats.
  const auto moreGeneral = std::ranges::find_if(registry.flavoredClasses, [&](const Registry::Entry& entry) {
    return entry.flavors.size() < flavors.size();
  });
  registry.flavoredClasses.insert(moreGeneral, {&type, attribute, flavors, {std::move(constructor)}});
}

FlavoredClassFactory::SharedObject FlavoredClassFactory::create(const TypeInfo& base,
                                                                const std::vector<std::string>& flavors,
                                                                const Arguments& arguments) {
  for (const Registry::Entry& entry : Static<Registry>().flavoredClasses) {
    const auto isServed = [&](const std::string& flavor) { return entry.flavors.contains(flavor); };
    // One shared flavour is enough, and an empty request matches nothing.
    if (!entry.type->IsA(base) || std::ranges::none_of(flavors, isServed)) continue;

    for (const Constructor& constructor : entry.constructors) {
      if (SharedObject object = constructor(arguments)) return object;
    }
    // The first fitting class decides, so no more general class is tried.
    throw ArgumentException("No constructor of " + entry.type->FullName() + " accepts the arguments.");
  }
  return nullptr;
}

std::vector<const TypeInfo*> FlavoredClassFactory::AllFlavoredClassTypes() {
  std::vector<const TypeInfo*> types;
  for (const Registry::Entry& entry : Static<Registry>().flavoredClasses) {
    types.push_back(entry.type);
  }
  return types;
}

std::optional<FlavoredClassAttribute> FlavoredClassFactory::GetAttribute(const TypeInfo& type) {
  const Registry::Entry* entry = Static<Registry>().Find(type);
  return entry ? std::optional(entry->attribute) : std::nullopt;
}

}  // namespace hfi::core::data
