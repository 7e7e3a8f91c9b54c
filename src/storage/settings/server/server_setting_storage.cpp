#include "storage/settings/server/server_setting_storage.h"

#include <fmt/format.h>

#include <algorithm>

#include "serialization/session/session_provider.h"
#include "storage/account/account_messages.h"

namespace hfi::core::settings::serverSettings::storage {

std::optional<AccountID> ServerSettingStorage::GetAccountID() const {
  if (!accountProvider || !accountProvider->Initialized()) return std::nullopt;
  return accountProvider->Account()->AccountID();
}

void ServerSettingStorage::Save(std::shared_ptr<SaveRequest> request) {
  const std::scoped_lock lock(pendingSaves->mutex);
  pendingSaves->requests.push_back(std::move(request));
}

int ServerSettingStorage::PendingSaves() const {
  const std::scoped_lock lock(pendingSaves->mutex);
  return static_cast<int>(pendingSaves->requests.size());
}

ServerSettingStorage::Batch ServerSettingStorage::drainQueue() {
  const std::scoped_lock lock(pendingSaves->mutex);
  return std::exchange(pendingSaves->requests, {});
}

void ServerSettingStorage::Start() {
  accountProvider = account::AccountProvider::Find();
  start();
}

std::shared_ptr<ServerSettingsData> ServerSettingStorage::assertSettings() const {
  auto settings = GetAccountID() ? accountProvider->Account()->TryGetOne<ServerSettingsData>() : nullptr;
  if (!settings) throw InvalidOperationException("AccountSettings not available.");
  return settings;
}

void KestServerSettingStorage::start() {
  sessionProvider = session::SessionProvider::Find();
  StartRoutine(processSaves());
}

Routine KestServerSettingStorage::processSaves() {
  while (true) {
    co_yield WaitUntil([this] { return sessionProvider->Initialized(); });
    co_yield WaitWhile([this] { return sessionProvider->Initialized() && PendingSaves() == 0; });

    const Batch saves = drainQueue();
    if (sessionProvider->Initialized()) {
      co_yield send(saves);
    } else if (!saves.empty()) {
      Log::Warning(fmt::format("Dropping {} unsaved changes to AccountSettings", saves.size()));
    }
    // Whatever the send did not get to, by failing or by throwing.
    for (const auto& save : saves) {
      if (!save->Completed()) save->Complete(false);
    }
  }
}

Routine KestServerSettingStorage::send(Batch saves) {
  SettingsMap map = GetAll();
  for (const auto& save : saves) {
    save->ApplyTo(map);
  }

  const auto command = Make<SaveAccountSettings>(accountProvider, std::move(map));
  co_yield StepThrough(command);
  if (!command->Success()) Log::Error("Could not save AccountSettings.");
  for (const auto& save : saves) {
    save->Complete(command->Success());
  }
}

bool SaveAccountSettings::matches(const SettingsMap& a, const SettingsMap& b) {
  return a.size() == b.size() && std::ranges::all_of(a, [&](const auto& pair) {
           return b.contains(pair.first) && b.at(pair.first) == pair.second;
         });
}

Routine SaveAccountSettings::execute() {
  const auto settings = accountProvider->Account()->GetOne<ServerSettingsData>();
  if (!matches(settings->GetAll(), newValue)) {
    const std::uint64_t version = settings->Version();
    const auto message = std::make_shared<SetAccountSettings>();
    message->settings = newValue;
    session::SessionProvider::Find().Write(message);

    // A new sign-in replaces the settings, and the old ones would never change again.
    const auto isCurrent = [&] {
      return accountProvider->Initialized() &&
             accountProvider->Account()->TryGetOne<ServerSettingsData>() == settings;
    };
    while (isCurrent() && settings->Version() == version) {
      co_yield NextFrame();
    }
    if (!isCurrent()) co_return;
  }
  success = matches(settings->GetAll(), newValue);
}

}  // namespace hfi::core::settings::serverSettings::storage
