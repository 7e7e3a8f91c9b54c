/*
 * Runs the start-up sequence: the start() hook, then the removal of old expansion files, then
 * either the start scene or downloadObb(). A subclass supplies the download and can use remount()
 * once the file is there.
 */
#include "content/obb/obb_behaviour.h"

#include <fmt/format.h>

#include "content/obb/obb.h"
#include "runtime/device/android_bridge.h"
#include "runtime/device/application.h"
#include "runtime/device/device.h"
#include "runtime/scene/scenes.h"

namespace boardgames::obb {

Routine ObbBehaviour::begin() {
  co_yield StepThrough(start());
  if (runtime::Application::IsEditor()) {
    obbDownloaded();
    co_return;
  }

  const std::optional<ObbFile> file = getObbPaths();
  if (file) {
    Obb::DeleteOldObb(file->outPath);
  }
  // The flag alone is not enough, as the file may have been deleted since. Its content is not
  // verified here.
  if (file && config->ObbDownloaded() && Obb::LocalLength(file->outPath) > 0) {
    obbDownloaded();
  } else {
    config->SetObbDownloaded(false);
    downloadObb(file);
  }
}

void ObbBehaviour::obbDownloaded() { runtime::Scenes::Load(config->AndroidStartupScene()); }

std::optional<ObbFile> ObbBehaviour::getObbPaths() const {
  const auto folder = Obb::InitObbPath();
  if (!folder) return std::nullopt;

  const std::string version = config->ClientVersion();
  // Version "1.4.207" gives "207". Without a dot, npos + 1 wraps to 0 and the whole version is
  // used.
  const std::string name = fmt::format("main.{}.{}.obb", version.substr(version.rfind('.') + 1),
                                       runtime::Application::ProductInfo().identifier);
  return ObbFile{.url = config->ObbAssetUrl() + "obb/" + name, .outPath = *folder / name};
}

Routine ObbBehaviour::remount() {
  // Set before the refresh, since a resumption that came first would otherwise be missed and the
  // loop would wait on.
  waitForResume = true;
  runtime::Device::Current().Android().RefreshObb();
  while (waitForResume) {
    co_yield NextFrame();
  }
}

}  // namespace boardgames::obb
