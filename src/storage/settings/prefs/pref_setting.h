#pragma once

#include <string>

#include "storage/settings/prefs/pref_storage.h"
#include "storage/settings/setting.h"
#include "storage/settings/setting_cache.h"

namespace hfi::core::settings::playerPrefs {

/// The outcome of saving a preference, which is known by the time the save returns.
class SaveRequest : public ISaveSettingRequest {
 public:
  explicit SaveRequest(bool success) : success(success) {}
  bool Completed() const override { return true; }
  bool Success() const override { return success; }

 private:
  bool success;
};

/// Optional; when it holds a text n, the key k is stored as k.n.
using NamespaceSetting = const ISetting<std::string>*;

/// One player preference. Setting the value that it already reads, the default included, stores nothing.
template <class T>
class PrefSetting : public IRevertableSetting<T> {
 public:
  /// What every save that the store took returns.
  inline static const SaveSettingRequest SaveNOOP = std::make_shared<SaveRequest>(true);

  PrefSetting(std::string key, T defaultValue, NamespaceSetting namespaceSetting = nullptr)
      : cache([this] { return PrefStorage<T>::TryGet(storageKey()); }, std::move(defaultValue)),
        key(std::move(key)),
        namespaceSetting(namespaceSetting) {}
  PrefSetting(const PrefSetting&) = delete;

  T Get() const override { return cache.Value(); }
  std::uint64_t Version() const override {
    return cache.Version() + (namespaceSetting ? namespaceSetting->Version() : 0);
  }

  void SetWithoutSave(const T& value) override {
    if (value != cache.Value()) cache.SetValue(value);
  }
  void DeleteWithoutSave() override { cache.Delete(); }
  void Revert() override { cache.Revert(); }

  /// After a failure the change stays unsaved, so the next save tries again.
  SaveSettingRequest Save() override { return outcome(write()); }

 protected:
  /// Forgets what was read and any unsaved change, so that the next use reads the store again.
  void clearCache() const { cache.Clear(); }

  static SaveSettingRequest outcome(bool written) {
    return written ? SaveNOOP : std::make_shared<SaveRequest>(false);
  }

  virtual std::string storageKey() const {
    const std::string space = namespaceSetting ? namespaceSetting->Get() : "";
    return space.empty() ? key : key + "." + space;
  }

  bool write() const {
    if (!cache.HasUnsavedChange()) return true;
    const bool written = cache.TempExists() ? PrefStorage<T>::Store(storageKey(), cache.Value())
                                            : PrefStorage<T>::DeleteKey(storageKey());
    if (written) cache.Commit();
    return written;
  }

  mutable SettingCache<T> cache;

 private:
  std::string key;
  NamespaceSetting namespaceSetting;
};

}  // namespace hfi::core::settings::playerPrefs
