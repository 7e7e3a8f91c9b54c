#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "storage/account/account_provider.h"
#include "storage/settings/server/server_settings_data.h"

namespace hfi::core::settings::serverSettings::storage {

/// Reads the signed-in account's settings, and queues changes of them for a subclass to send.
class ServerSettingStorage : public DataProvider {
 public:
  static Ref<ServerSettingStorage> Find() { return Finder::TryFind<ServerSettingStorage>(); }

  /// Both throw while there is no account, or it has no settings.
  std::optional<int> Get(int key) const { return assertSettings()->TryGetValue(key); }
  SettingsMap GetAll() const { return assertSettings()->GetAll(); }
  std::optional<AccountID> GetAccountID() const;

  /// From any thread.
  void Save(std::shared_ptr<SaveRequest> request);
  void Save(int key, int value) { Save(std::make_shared<SaveOne>(key, value)); }
  int PendingSaves() const;

 protected:
  using Batch = std::vector<std::shared_ptr<SaveRequest>>;

  virtual void start() = 0;
  Batch drainQueue();

  Ref<account::AccountProvider> accountProvider;

 private:
  struct Queue {
    mutable std::mutex mutex;
    Batch requests;
  };

  void Start() final;
  std::shared_ptr<ServerSettingsData> assertSettings() const;

  Transient<Queue> pendingSaves;
};

/// Sends the queued changes over the session, merged into one message per batch. Changes wait while there
/// is no session yet, and are dropped when it goes. There is no retry and no time-out.
class KestServerSettingStorage : public ServerSettingStorage {
 private:
  void start() override;
  Routine processSaves();
  Routine send(Batch saves);

  Ref<session::SessionProvider> sessionProvider;
};

/// Sends a whole settings map, and waits for the account's data to change or go.
class SaveAccountSettings : public Command {
 public:
  SaveAccountSettings(Ref<account::AccountProvider> accountProvider, SettingsMap newValue)
      : accountProvider(accountProvider), newValue(std::move(newValue)) {}

  /// Whether the account then held exactly that map.
  bool Success() const { return success; }

  /// The same pairs, in any order.
  static bool matches(const SettingsMap& a, const SettingsMap& b);

 private:
  Routine execute() override;

  Ref<account::AccountProvider> accountProvider;
  SettingsMap newValue;
  bool success = false;
};

}  // namespace hfi::core::settings::serverSettings::storage
