#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/vocabulary.h"

namespace hfi::core::prefabLookup {

template <class Meta>
class IMetadataMatcher {
 public:
  virtual ~IMetadataMatcher() = default;

  virtual bool Match(const Meta& metadata) const = 0;
  virtual std::string ToString() const = 0;
};

/// A component that describes the template which it is on.
template <class Meta>
class IPrefabMetadata {
 public:
  virtual ~IPrefabMetadata() = default;
  virtual const Meta& GetMetadata() const = 0;
};

template <class Meta>
struct PrefabLookupEntry {
  /// The template's path for the `Loader`.
  std::string ResourcePath;
  Meta Metadata;
};

/// A table of templates that are loaded only when they are asked for.
class PrefabLookupBase {
 public:
  virtual ~PrefabLookupBase() = default;

  /// These two say where the table's templates come from.
  virtual std::vector<std::string> Folders() const { return {folder}; }
  virtual std::string PathRoot() const { return defaultPathRoot; }

  virtual int EntryCount() const = 0;
  virtual const TypeInfo& GetComponentType() const = 0;
  virtual const TypeInfo& GetMetaType() const = 0;

  std::string defaultPathRoot = "Assets/content/OnDemandContent/";
  std::string folder;
};

/// A table whose templates carry a `Prefab` component, and are described by a `Meta`.
template <class Meta, class Prefab>
class PrefabLookup : public PrefabLookupBase {
 public:
  using MetaType = Meta;
  using PrefabType = Prefab;
  using Entry = PrefabLookupEntry<Meta>;
  using Matcher = IMetadataMatcher<Meta>;
  /// Templates, each with its resource path.
  using Sources = std::vector<std::pair<Ref<Prefab>, std::string>>;

  /// Null when none matches. Good until the table changes.
  const Entry* TryGetFirst(const Matcher& matcher) const {
    for (const Entry& entry : baseEntries()) {
      if (matcher.Match(entry.Metadata)) return &entry;
    }
    return nullptr;
  }

  /// Adds every entry that the matcher accepts, in table order, after what `matches` already holds.
  void GetAll(const Matcher& matcher, std::vector<Entry>& matches) const {
    for (const Entry& entry : baseEntries()) {
      if (matcher.Match(entry.Metadata)) {
        matches.push_back(entry);
      }
    }
  }

  std::vector<Entry> GetAll(const Matcher& matcher) const {
    std::vector<Entry> matches;
    GetAll(matcher, matches);
    return matches;
  }

  int EntryCount() const override { return static_cast<int>(baseEntries().size()); }
  const TypeInfo& GetComponentType() const override { return TypeOf<Prefab>(); }
  const TypeInfo& GetMetaType() const override { return TypeOf<Meta>(); }

  virtual void SetEntries(const Sources& sources) = 0;

 protected:
  virtual const std::vector<Entry>& baseEntries() const = 0;
};

}  // namespace hfi::core::prefabLookup
