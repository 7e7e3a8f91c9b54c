#pragma once

#include <functional>
#include <memory>

#include "storage/settings/server/server_setting_storage.h"
#include "storage/settings/setting_cache.h"

namespace hfi::core::settings::serverSettings {

/// Carries a T to and from the ints that the server keeps.
template <class T>
class ServerSettingTranslator {
 public:
  ServerSettingTranslator(Ref<storage::ServerSettingStorage> storage, std::function<T(int)> fromStorage,
                          std::function<int(const T&)> toStorage)
      : storage(storage), fromStorage(std::move(fromStorage)), toStorage(std::move(toStorage)) {
    if (!this->storage) throw ArgumentNullException("storage");
    if (!this->fromStorage) throw ArgumentNullException("fromStorage");
    if (!this->toStorage) throw ArgumentNullException("toStorage");
  }

  std::optional<AccountID> GetAccountID() const { return storage->GetAccountID(); }

  std::optional<T> Load(int key) const {
    const std::optional<int> stored = storage->Get(key);
    return stored ? std::optional(fromStorage(*stored)) : std::nullopt;
  }
  SaveSettingRequest Store(int key, const T& value) const {
    return queue(std::make_shared<SaveOne>(key, toStorage(value)));
  }
  SaveSettingRequest DeleteKey(int key) const { return queue(std::make_shared<DeleteOne>(key)); }

 private:
  SaveSettingRequest queue(std::shared_ptr<SaveRequest> request) const {
    storage->Save(request);
    return request;
  }

  Ref<storage::ServerSettingStorage> storage;
  std::function<T(int)> fromStorage;
  std::function<int(const T&)> toStorage;
};

/// A value that follows the account from device to device. Reading is local, and throws with no account.
/// A save that fails is not rolled back; the next one sends it again.
template <class T>
class ServerSetting : public IRevertableSetting<T> {
 public:
  /// What a save that has nothing to send returns: complete, and a success.
  inline static const SaveSettingRequest SaveNOOP = std::make_shared<SaveNoop>();

  ServerSetting(int key, T defaultValue, ServerSettingTranslator<T> translator)
      : key(key),
        translator(std::move(translator)),
        unsafeCache([this] { return this->translator.Load(this->key); }, std::move(defaultValue)) {}
  ServerSetting(const ServerSetting&) = delete;

  T Get() const override { return cache().Value(); }
  std::uint64_t Version() const override { return cache().Version(); }

  void SetWithoutSave(const T& value) override {
    if (value != Get()) cache().SetValue(value);
  }
  void DeleteWithoutSave() override { cache().Delete(); }
  void Revert() override { cache().Revert(); }

  SaveSettingRequest Save() override {
    SettingCache<T>& levels = cache();
    const bool lastFailed = lastRequest && lastRequest->Completed() && !lastRequest->Success();
    if (!levels.HasUnsavedChange() && !lastFailed) return SaveNOOP;

    lastRequest = levels.TempExists() ? translator.Store(key, levels.Value()) : translator.DeleteKey(key);
    levels.Commit();
    return lastRequest;
  }

 private:
  /// The cache, once it holds nothing of an account other than the signed-in one.
  SettingCache<T>& cache() const {
    clearCacheIfNeeded();
    return unsafeCache;
  }

  void clearCacheIfNeeded() const {
    const auto account = translator.GetAccountID();
    if (account == cachedID) return;
    cachedID = account;
    unsafeCache.Clear();
    lastRequest = nullptr;
  }

  int key;
  ServerSettingTranslator<T> translator;
  mutable SettingCache<T> unsafeCache;
  mutable std::optional<AccountID> cachedID;
  mutable SaveSettingRequest lastRequest;
};

/// For a feature that wants to see its definitions' keys, to keep them distinct.
class IUniqueKeyRegistry {
 public:
  virtual ~IUniqueKeyRegistry() = default;
  virtual void registerKey(int key, ISettingDefinition& setting) = 0;
};

template <class T>
class IServerSettingQuerySource {
 public:
  virtual ~IServerSettingQuerySource() = default;
  virtual ServerSetting<T>& GetServerSettingByKey(int key) = 0;
};

/// Declares a server setting, and stands in for it.
template <class T>
class ServerSettingDefinition : public RevertableDefinition<T> {
 public:
  ServerSettingDefinition(int key, T defaultValue, IUniqueKeyRegistry* keyRegistry = nullptr)
      : RevertableDefinition<T>(std::move(defaultValue)), key(key) {
    if (keyRegistry) keyRegistry->registerKey(key, *this);
  }

  int Key() const { return key; }

 private:
  int key;
};

/// Stored as 1 or 0; any number but 0 reads as true.
class BoolServerSettingDefinition : public ServerSettingDefinition<bool> {
 public:
  using ServerSettingDefinition::ServerSettingDefinition;

 private:
  std::unique_ptr<IRevertableSetting<bool>> createSetting() const override {
    ServerSettingTranslator<bool> translator(
        storage::ServerSettingStorage::Find(), [](int stored) { return stored != 0; },
        [](bool value) { return value ? 1 : 0; });
    return std::make_unique<ServerSetting<bool>>(Key(), Default, std::move(translator));
  }
};

}  // namespace hfi::core::settings::serverSettings
