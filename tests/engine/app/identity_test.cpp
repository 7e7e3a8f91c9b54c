#include "engine/app/client_version.h"
#include "engine/app/device_unique_identifier.h"
#include "engine/app/hfi_player_prefs.h"
#include "runtime/core/guid.h"
#include "runtime/device/files.h"
#include "runtime/device/preferences.h"
#include "support/runtime_test.h"

namespace {

namespace DeviceUniqueIdentifier = hfi::core::device::DeviceUniqueIdentifier;
using testing::ElementsAre;
using testing::Pair;

using IdentityTest = RuntimeTest;

TEST_F(IdentityTest, AndroidMakesAnIdOnceAndStoresItAtOnce) {
  device->PlayPhone();
  const std::string id = DeviceUniqueIdentifier::ID();
  EXPECT_EQ(runtime::Guid::Parse(id).ToString(), id);
  EXPECT_THAT(runtime::ReadFile(runtime::Preferences::FilePath()), testing::HasSubstr(id));
  Restart();
  EXPECT_EQ(DeviceUniqueIdentifier::ID(), id);
}

TEST_F(IdentityTest, ADesktopKeepsTheIdThatItsDeviceFirstGave) {
  device->system.deviceUniqueIdentifier = "first";
  EXPECT_EQ(DeviceUniqueIdentifier::ID(), "first");
  device->system.deviceUniqueIdentifier = "second";
  Restart();
  EXPECT_EQ(DeviceUniqueIdentifier::ID(), "first");
  EXPECT_EQ(runtime::Preferences::GetString("DeviceID"), "first");
}

TEST_F(IdentityTest, TheHeadersFollowVersionAndClient) {
  EXPECT_EQ(ClientVersion::Client(), "unknown");
  EXPECT_EQ(ClientVersion::Version(), "0.0.0.0");
  ClientVersion::SetClient("ldg");
  ClientVersion::SetVersion("1.2.3");
  const auto& headers = ClientVersion::defaultHeaders();
  EXPECT_THAT(std::vector(headers.begin(), headers.end()),
              ElementsAre(Pair("X-Client-Platform", "LinuxPlayer"), Pair("X-Client-Version", "1.2.3"),
                          Pair("X-Client", "ldg")));
}

TEST_F(IdentityTest, ThePreferencesAreAlwaysReadyAndSaySoWhenChecked) {
  namespace HFIPlayerPrefs = hfi::core::Engine::HFI::HFIPlayerPrefs;
  HFIPlayerPrefs::SetInt("answer", 42);
  HFIPlayerPrefs::checkInitialization();
  EXPECT_TRUE(log.Contains("[HFIPlayerPrefs] Load Data Success!"));
  EXPECT_EQ(HFIPlayerPrefs::GetInt("answer", 0), 42);
}

}  // namespace
