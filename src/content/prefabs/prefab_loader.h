/*
 * Turns a matcher into a loaded template or a new instance, by way of the resource path in a
 * lookup table. The free functions take the table as a parameter; the component template calls
 * them with whatever `lookup()` returns and with its own warning flag, so a derived class has to
 * supply only the table. A request runs in two steps, first the search in table order and then the
 * load, and either can end in an empty result.
 */
#pragma once

#include <memory>

#include "content/loading/loader.h"
#include "content/prefabs/prefab_flavors.h"

namespace hfi::core::prefabLookup {

/// Loads the first template of a table that a matcher accepts. What cannot be found or loaded gives an empty
/// result and a warning; `warnOnLookupFailure` governs only the first of these.
namespace LookupUtil {

// Shared by the three loading functions, so that the flag silences a failed search in the same way
// for each. The result points into the table's own entries and is not a copy.
template <class Meta, class Prefab>
const PrefabLookupEntry<Meta>* FindEntry(const PrefabLookup<Meta, Prefab>& lookup,
                                         const IMetadataMatcher<Meta>& matcher, bool warnOnLookupFailure) {
  const PrefabLookupEntry<Meta>* entry = lookup.TryGetFirst(matcher);
  if (!entry && warnOnLookupFailure) {
    Log::Warning("Could not find match: " + matcher.ToString());
  }
  return entry;
}

template <class Meta, class Prefab>
Ref<Prefab> GetPrefab(const PrefabLookup<Meta, Prefab>& lookup, const IMetadataMatcher<Meta>& matcher,
                      loading::LoadContext context = nullptr, bool warnOnLookupFailure = true) {
  const auto* entry = FindEntry(lookup, matcher, warnOnLookupFailure);
  if (!entry) return nullptr;

  // The search has settled on one entry by now: when its load fails, later entries that would also
  // match are not tried.
  const Ref<Prefab> prefab = Loader::Load<Prefab>(entry->ResourcePath, context);
  if (!prefab) {
    Log::Warning("Could not load prefab: " + entry->ResourcePath + " of type " + TypeOf<Prefab>().FullName() +
                 ".");
  }
  return prefab;
}

// The flag comes before the context here, the other way round from `GetPrefab`, so a list of
// arguments cannot be carried over from one to the other.
template <class Meta, class Prefab>
Ref<Prefab> GetAndInstantiatePrefab(const PrefabLookup<Meta, Prefab>& lookup,
                                    const IMetadataMatcher<Meta>& matcher, const Ref<SceneObject>& parent,
                                    Keep keep = Keep::LocalPose, bool warnOnLookupFailure = true,
                                    loading::LoadContext context = nullptr) {
  const auto* entry = FindEntry(lookup, matcher, warnOnLookupFailure);
  if (!entry) return nullptr;

  const Ref<Prefab> instance = Loader::LoadAndInstantiate<Prefab>(entry->ResourcePath, parent, keep, context);
  if (!instance) {
    Log::Warning("Could not load and instanitate prefab: " + entry->ResourcePath + " of type " +
                 TypeOf<Prefab>().FullName() + ".");
  }
  return instance;
}

/// The table and the matcher are needed only during the call. A failed load is not warned of.
template <class Meta, class Prefab>
runtime::Task<Ref<Prefab>> GetPrefabAsync(const PrefabLookup<Meta, Prefab>& lookup,
                                          const IMetadataMatcher<Meta>& matcher,
                                          loading::LoadContext context = nullptr,
                                          bool warnOnLookupFailure = true) {
  const auto* entry = FindEntry(lookup, matcher, warnOnLookupFailure);
  if (!entry) co_return nullptr;
  // No code after the suspension uses `lookup`, `matcher` or `entry`. Keep it so, because the
  // coroutine holds only references and a pointer, which do not keep their targets alive.
  co_return co_await Loader::LoadAsync<Prefab>(entry->ResourcePath, context);
}

}  // namespace LookupUtil

/// Gives a scene object one table of templates.
template <class Lookup>
class PrefabLoader : public Component {
 public:
  using Matcher = typename Lookup::Matcher;
  using Prefab = Ref<typename Lookup::PrefabType>;

  Prefab GetPrefab(const Matcher& matcher, loading::LoadContext context = nullptr) const {
    return LookupUtil::GetPrefab(lookup(), matcher, context, warnOnLookupFailure);
  }
  Prefab GetAndInstantiatePrefab(const Matcher& matcher, const Ref<SceneObject>& parent,
                                 Keep keep = Keep::LocalPose, loading::LoadContext context = nullptr) const {
    return LookupUtil::GetAndInstantiatePrefab(lookup(), matcher, parent, keep, warnOnLookupFailure, context);
  }
  runtime::Task<Prefab> GetPrefabAsync(const Matcher& matcher, loading::LoadContext context = nullptr) const {
    // This is not a coroutine itself but hands on the inner task, so an exception from `lookup()`
    // reaches the caller directly and not through the task.
    return LookupUtil::GetPrefabAsync(lookup(), matcher, context, warnOnLookupFailure);
  }

  bool warnOnLookupFailure = true;

 protected:
  // Asked anew for each request, so a table that is exchanged between two requests takes effect
  // with the second.
  virtual const Lookup& lookup() const = 0;
};

class PrefabByFlavorLoader : public PrefabLoader<PrefabByFlavorLookup> {
 public:
  // Shared, so that several loaders can use one table, and const, so that none changes it through
  // this pointer. It must be set before the first request, as `lookup()` throws while it is empty.
  std::shared_ptr<const PrefabByFlavorLookup> byFlavorLookup;

 private:
  const PrefabByFlavorLookup& lookup() const override;
};

/// Makes effects and animators by flavour, at the top of the scene.
class AmberDururodFarm : public PrefabByFlavorLoader {
 public:
  /// Empty when no template fits.
  Ref<SceneObject> Get(const PrefabFlavorContext& context) const;

  template <class T>
  Ref<T> Get(const PrefabFlavorContext& context) const {
    // `T` cannot be deduced from the argument, so this call picks the overload that is not a
    // template and does not recurse.
    const Ref<SceneObject> instance = Get(context);
    return instance ? instance->GetComponent<T>() : nullptr;
  }
};

}  // namespace hfi::core::prefabLookup
