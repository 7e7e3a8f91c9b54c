#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/prefabs/prefab_lookup.h"

namespace hfi::core::prefabLookup {

using Flavors = std::vector<std::string>;

/// The flavours that a template asks for. One that begins with "!" must not be wanted.
class PrefabFlavorsMetaData {
 public:
  PrefabFlavorsMetaData() = default;
  /// Throws for an empty flavour.
  explicit PrefabFlavorsMetaData(prefabLookup::Flavors flavors);

  const prefabLookup::Flavors& Flavors() const { return flavors; }
  int FlavorCount() const { return static_cast<int>(flavors.size()); }
  /// Wanted flavours that the template does not mention make no difference. Case does.
  bool IsMatch(const prefabLookup::Flavors& wanted) const;
  std::string ToString() const;

 private:
  prefabLookup::Flavors flavors;
};

/// On the top object of a template that is chosen by flavour.
class PrefabByFlavorMetadata : public Component, public IPrefabMetadata<PrefabFlavorsMetaData> {
 public:
  const PrefabFlavorsMetaData& GetMetadata() const override { return metadata; }

  PrefabFlavorsMetaData metadata;
};

/// The set of flavours that a caller wants.
class PrefabFlavorContext : public IMetadataMatcher<PrefabFlavorsMetaData> {
 public:
  PrefabFlavorContext() = default;
  explicit PrefabFlavorContext(const Flavors& wanted) { add(wanted); }

  [[nodiscard]] PrefabFlavorContext WithFlavors(const Flavors& newFlavors) const;

  bool Match(const PrefabFlavorsMetaData& metadata) const override { return metadata.IsMatch(flavors); }
  std::string ToString() const override;

 private:
  void add(const Flavors& added);

  Flavors flavors;
};

/// Of the templates that fit, the one with the most flavours wins; of equals, the one entered first.
class PrefabByFlavorLookup : public PrefabLookup<PrefabFlavorsMetaData, PrefabByFlavorMetadata> {
 public:
  void SetEntries(const Sources& sources) override;

  /// Registers a template with the app's resources, and enters it without building it yet.
  void Add(const std::string& resourcePath, Flavors flavors,
           std::function<SceneObject&(SceneObject& parent)> build);

 private:
  const std::vector<Entry>& baseEntries() const override { return entries; }
  void insert(Entry entry);

  std::vector<Entry> entries;
};

}  // namespace hfi::core::prefabLookup
