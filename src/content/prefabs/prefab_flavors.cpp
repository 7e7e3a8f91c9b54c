/*
 * Keeps a list of templates with the flavors that each one demands. Entries come from loaded
 * prefabs through SetEntries() or from code through Add(), and both go through insert(), which
 * puts those with the most flavors first. Whoever takes the first match from the front therefore
 * gets the most specific one.
 */
#include "content/prefabs/prefab_flavors.h"

#include <algorithm>

#include "foundation/util/string_util.h"
#include "runtime/assets/resources.h"

namespace hfi::core::prefabLookup {
namespace {

bool contains(const Flavors& flavors, std::string_view flavor) {
  return std::ranges::find(flavors, flavor) != flavors.end();
}

std::string joined(const Flavors& flavors) { return Utils::StringUtil::JoinString(flavors, ", "); }

}  // namespace

PrefabFlavorsMetaData::PrefabFlavorsMetaData(prefabLookup::Flavors flavors) : flavors(std::move(flavors)) {
  // The bare name would be the parameter, which has already been moved from.
  if (contains(this->flavors, "")) throw ArgumentException("A template's flavor cannot be empty.");
}

bool PrefabFlavorsMetaData::IsMatch(const prefabLookup::Flavors& wanted) const {
  // Every flavor must hold. {"a", "!b"} matches the wanted {"a"} but not {"a", "b"}. A template
  // without flavors matches anything.
  return std::ranges::all_of(flavors, [&](std::string_view flavor) {
    return flavor.starts_with('!') ? !contains(wanted, flavor.substr(1)) : contains(wanted, flavor);
  });
}

std::string PrefabFlavorsMetaData::ToString() const { return joined(flavors); }

PrefabFlavorContext PrefabFlavorContext::WithFlavors(const Flavors& newFlavors) const {
  PrefabFlavorContext wider = *this;
  wider.add(newFlavors);
  return wider;
}

std::string PrefabFlavorContext::ToString() const { return joined(flavors); }

void PrefabFlavorContext::add(const Flavors& added) {
  for (const std::string& flavor : added) {
    // Skips repeats, also those within `added`, and keeps the order of first appearance.
    if (!contains(flavors, flavor)) {
      flavors.push_back(flavor);
    }
  }
}

void PrefabByFlavorLookup::SetEntries(const Sources& sources) {
  // Drops the entries from Add() as well, so those have to be added after this call.
  entries.clear();
  for (const auto& [prefab, path] : sources) {
    insert({path, prefab->GetMetadata()});
  }
}

void PrefabByFlavorLookup::Add(const std::string& resourcePath, Flavors flavors,
                               std::function<SceneObject&(SceneObject& parent)> build) {
  const PrefabFlavorsMetaData metadata(std::move(flavors));
  insert({resourcePath, metadata});
  runtime::Resources::RegisterTemplate(
      resourcePath, [metadata, build = std::move(build)](SceneObject& parent) -> SceneObject& {
        SceneObject& top = build(parent);
        // Gives the built object the same metadata as its entry, replacing any that `build` has
        // set.
        top.GetOrAddComponent<PrefabByFlavorMetadata>().metadata = metadata;
        return top;
      });
}

void PrefabByFlavorLookup::insert(Entry entry) {
  // The comparison is strict, so equals keep their order of arrival: a new 2 among counts 3, 2, 1
  // lands after the existing 2.
  const auto lessSpecific = std::ranges::find_if(entries, [&](const Entry& other) {
    return other.Metadata.FlavorCount() < entry.Metadata.FlavorCount();
  });
  entries.insert(lessSpecific, std::move(entry));
}

}  // namespace hfi::core::prefabLookup
