#pragma once

#include <map>
#include <string>

#include "runtime/core/log.h"
#include "runtime/device/preferences.h"

namespace hfi::core::Engine::HFI {

/// The preferences as one record, for platforms that keep them in a save slot.
struct SaveData {
  std::map<std::string, int> SavedInt;
  std::map<std::string, float> SavedFloat;
  std::map<std::string, std::string> SavedString;
};

/// The player preferences. Only a save slot needs mounting and loading; here the store is always ready.
namespace HFIPlayerPrefs {

using runtime::Preferences::DeleteAll;
using runtime::Preferences::DeleteKey;
using runtime::Preferences::GetFloat;
using runtime::Preferences::GetInt;
using runtime::Preferences::GetString;
using runtime::Preferences::HasKey;
using runtime::Preferences::Save;
using runtime::Preferences::SetFloat;
using runtime::Preferences::SetInt;
using runtime::Preferences::SetString;

/// A save slot would set these once it is mounted and read; here nothing does.
inline bool initialized = false;
inline bool dataLoaded = false;
/// The record of a save slot; the store here keeps its own.
inline SaveData data;

inline void Initialize() {}
inline void Unmount() {}

inline bool LoadData() {
  runtime::Log::Info("[HFIPlayerPrefs] Load Data Success!");
  return true;
}

inline void checkInitialization() {
  if (!initialized) {
    Initialize();
  }
  if (!dataLoaded) {
    LoadData();
  }
}

}  // namespace HFIPlayerPrefs
}  // namespace hfi::core::Engine::HFI
