/*
 * Answers which class of device the app is laid out for, through a table that a project can
 * replace. The free functions that ask about platforms forward to the one table in force. The
 * default table judges by the screen's diagonal when first asked, then keeps that answer until
 * another is set.
 */
#include "engine/screen/platform_util.h"

#include <cmath>
#include <utility>

#include "engine/app/hfi_player_prefs.h"
#include "engine/screen/screen_resolution.h"
#include "runtime/core/exceptions.h"
#include "runtime/core/format.h"
#include "runtime/core/statics.h"

namespace hfi::core::platformdependent {
namespace {

constexpr float kLargestPhoneInches = 7;

struct Table {
  std::shared_ptr<IPlatformUtil> current = std::make_shared<QivPlatformUtil>();
};

}  // namespace

namespace PlatformUtil {

// The table is never null: it starts with a default, and SetProjectPlatform refuses null. The
// reference does not keep the table alive, so don't hold it across a change of table.
IPlatformUtil& ProjectPlatform() { return *runtime::Static<Table>().current; }

void SetProjectPlatform(std::shared_ptr<IPlatformUtil> table) {
  if (table) {
    runtime::Static<Table>().current = std::move(table);
  }
}

Platform CurrentPlatform() { return ProjectPlatform().CurrentPlatform(); }
void SetCurrentPlatform(Platform platform) { ProjectPlatform().SetCurrentPlatform(platform); }
Platform DefaultPlatform() { return ProjectPlatform().DefaultPlatform(); }
std::vector<std::string> Platforms() { return ProjectPlatform().Platforms(); }
std::string CurrentPlatformAsString() { return ProjectPlatform().CurrentPlatformAsString(); }

// A screen of 1200 by 1600 pixels has a diagonal of 2000: at 200 dots per inch that is 10 inches,
// a tablet, and at 400 it is 5, a phone.
float GetDiagonalScreenSize() {
  const ScreenResolution screen = ScreenResolution::Current();
  return static_cast<float>(std::hypot(screen.Width, screen.Height)) / ScreenResolution::DPI();
}

bool IsTabletBasedOnDiagonalSize() { return GetDiagonalScreenSize() > kLargestPhoneInches; }

}  // namespace PlatformUtil

// The order must match the numbered constants, because a platform's value is its index here.
std::vector<std::string> QivPlatformUtil::platforms() const {
  return {"Uninitialized", "Tablet", "Phone", "Desktop", "Switch"};
}

std::map<Platform, std::string> QivPlatformUtil::platformMap() const {
  const std::vector<std::string> names = platforms();
  std::map<Platform, std::string> selectable;
  for (Platform platform = UNINITIALIZED + 1; platform < names.size(); ++platform) {
    selectable[platform] = names[platform];
  }
  return selectable;
}

Platform QivPlatformUtil::CurrentPlatform() {
  if (currentPlatform == UNINITIALIZED) {
    currentPlatform = getCurrentPlatform();
  }
  return currentPlatform;
}

// Setting UNINITIALIZED makes the next read measure again. A measured platform is not written to
// the preferences, as CurrentPlatform stores it directly.
void QivPlatformUtil::SetCurrentPlatform(Platform platform) {
  currentPlatform = platform;
  Engine::HFI::HFIPlayerPrefs::SetInt("PreviewPlatform", static_cast<int>(platform));
}

std::string QivPlatformUtil::CurrentPlatformAsString() {
  const std::vector<std::string> names = platforms();
  const Platform platform = CurrentPlatform();
  // SetCurrentPlatform accepts any number, so one without a name is caught here.
  if (platform >= names.size())
    throw runtime::OutOfRangeException(runtime::Format("No platform {0}", platform));
  return names[platform];
}

Platform QivPlatformUtil::getCurrentPlatform() const {
  return PlatformUtil::IsTabletBasedOnDiagonalSize() ? TABLET : PHONE;
}

}  // namespace hfi::core::platformdependent
