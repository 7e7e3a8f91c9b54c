#include "storage/settings/prefs/pref_storage.h"

#include "engine/app/hfi_player_prefs.h"

namespace hfi::core::settings::playerPrefs {
namespace {

namespace HFIPlayerPrefs = Engine::HFI::HFIPlayerPrefs;
using video::settings::ScreenSettings;

bool read(const std::string& key, int& value) {
  value = HFIPlayerPrefs::GetInt(key);
  return HFIPlayerPrefs::HasKey(key);
}

bool read(const std::string& key, bool& value) {
  value = HFIPlayerPrefs::GetInt(key) != 0;
  return HFIPlayerPrefs::HasKey(key);
}

bool read(const std::string& key, float& value) {
  value = HFIPlayerPrefs::GetFloat(key);
  return HFIPlayerPrefs::HasKey(key);
}

bool read(const std::string& key, std::string& value) {
  value = HFIPlayerPrefs::GetString(key);
  return HFIPlayerPrefs::HasKey(key);
}

bool read(const std::string& key, ScreenResolution& value) {
  int width = 0;
  int height = 0;
  if (!read(key + ".x", width) || !read(key + ".y", height)) return false;
  value = {width, height};
  return true;
}

bool read(const std::string& key, ScreenSettings& value) {
  return read(key + ".resolution", value.Resolution) && read(key + ".windowed", value.IsWindowed);
}

void write(const std::string& key, int value) { HFIPlayerPrefs::SetInt(key, value); }
void write(const std::string& key, bool value) { HFIPlayerPrefs::SetInt(key, value ? 1 : 0); }
void write(const std::string& key, float value) { HFIPlayerPrefs::SetFloat(key, value); }
void write(const std::string& key, const std::string& value) { HFIPlayerPrefs::SetString(key, value); }

void write(const std::string& key, const ScreenResolution& value) {
  write(key + ".x", value.Width);
  write(key + ".y", value.Height);
}

void write(const std::string& key, const ScreenSettings& value) {
  write(key + ".resolution", value.Resolution);
  write(key + ".windowed", value.IsWindowed);
}

template <class T>
void erase(const std::string& key) {
  HFIPlayerPrefs::DeleteKey(key);
}

template <>
void erase<ScreenResolution>(const std::string& key) {
  HFIPlayerPrefs::DeleteKey(key + ".x");
  HFIPlayerPrefs::DeleteKey(key + ".y");
}

template <>
void erase<ScreenSettings>(const std::string& key) {
  erase<ScreenResolution>(key + ".resolution");
  HFIPlayerPrefs::DeleteKey(key + ".windowed");
}

}  // namespace

template <class T>
std::optional<T> PrefStorage<T>::TryGet(const std::string& key) {
  T value{};
  return read(key, value) ? std::optional(std::move(value)) : std::nullopt;
}

template <class T>
bool PrefStorage<T>::Store(const std::string& key, const T& value) {
  write(key, value);
  return HFIPlayerPrefs::Save();
}

template <class T>
bool PrefStorage<T>::DeleteKey(const std::string& key) {
  erase<T>(key);
  return HFIPlayerPrefs::Save();
}

template struct PrefStorage<bool>;
template struct PrefStorage<int>;
template struct PrefStorage<float>;
template struct PrefStorage<std::string>;
template struct PrefStorage<ScreenResolution>;
template struct PrefStorage<ScreenSettings>;

}  // namespace hfi::core::settings::playerPrefs
