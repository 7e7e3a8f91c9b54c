#pragma once

#include <optional>

#include "runtime/core/ordered_map.h"
#include "storage/settings/setting.h"

namespace hfi::core::settings::serverSettings {

/// An account's settings as the server keeps them.
using SettingsMap = runtime::OrderedMap<int, int>;

/// A queued change of the settings. It is open until the batch that takes it has been answered.
class SaveRequest : public ISaveSettingRequest {
 public:
  bool Completed() const override { return outcome.has_value(); }
  bool Success() const override { return outcome.value_or(false); }

  void Complete(bool success) { outcome = success; }
  virtual void ApplyTo(SettingsMap& map) const = 0;

 private:
  std::optional<bool> outcome;
};

class SaveOne : public SaveRequest {
 public:
  SaveOne(int key, int value) : key(key), value(value) {}
  void ApplyTo(SettingsMap& map) const override { map[key] = value; }

 private:
  int key;
  int value;
};

class DeleteOne : public SaveRequest {
 public:
  explicit DeleteOne(int key) : key(key) {}
  void ApplyTo(SettingsMap& map) const override { map.erase(key); }

 private:
  int key;
};

class SaveNoop : public SaveRequest {
 public:
  SaveNoop() { Complete(true); }
  void ApplyTo(SettingsMap&) const override {}
};

}  // namespace hfi::core::settings::serverSettings
