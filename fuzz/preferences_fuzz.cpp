#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "runtime/core/log.h"
#include "runtime/core/statics.h"
#include "runtime/device/preferences.h"
#include "runtime/device/test_device.h"
#include "save_checks.h"

namespace {

namespace Preferences = runtime::Preferences;

/// As a start of the app: a device, and the store, which reads the file on first use.
void Start() {
  runtime::Device::Install(std::make_shared<runtime::TestDevice>(ScratchFolder()));
  runtime::Log::SetPrinting(false);
  Preferences::HasKey("volume");
}

/// Writes the file again, whether or not a value changed.
std::string SaveAll() {
  Preferences::SetInt("fuzz.written", 1);
  Preferences::DeleteKey("fuzz.written");
  if (!Preferences::Save()) std::abort();
  return runtime::ReadFile(Preferences::FilePath());
}

}  // namespace

// The preferences file, read as the app starts. One that cannot be read is set aside whole, and the app
// goes on with none; one that can saves as it was read, and is read so on the next start.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  runtime::Device::Install(std::make_shared<runtime::TestDevice>(ScratchFolder()));
  const std::filesystem::path path = Preferences::FilePath();
  const std::filesystem::path aside = path.string() + ".unreadable";
  std::error_code ignored;
  std::filesystem::remove(aside, ignored);
  PutFile(path, bytes);
  runtime::ResetStatics();

  Start();
  if (std::filesystem::exists(aside, ignored)) {
    RequireUntouched(aside, bytes);
    if (!Preferences::Save() || std::filesystem::exists(path, ignored)) std::abort();
  } else {
    RequireUntouched(path, bytes);
    RequireStableSave(SaveAll, [](const std::string&) {
      runtime::ResetStatics();
      Start();
    });
  }
  runtime::ResetStatics();
  return 0;
}
