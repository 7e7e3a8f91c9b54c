/*
 * Switches shelf views by camera priority alone. One camera class finds its predecessor in a
 * shared static slot, while the other leaves that to a controller, which remembers the live shelf
 * and lowers its camera before raising the next.
 */
#include "hub/shelf/shelf_cameras.h"

namespace ldg::ui::gamebox {

namespace {

struct LiveCamera {
  Ref<GameboxShelfVirtualCamera> activeShelfCam;
};

}  // namespace

void GameboxShelfVirtualCamera::SetCameraActive() {
  if (IsActive()) return;
  // The slot may still hold this very camera after it was put to rest. Raising the priority last
  // lets it end up live even then.
  if (const auto previous = std::exchange(Static<LiveCamera>().activeShelfCam, this)) {
    previous->SetCameraInactive();
  }
  vCam->SetPriority(VCamPriorities::ShelfCamActive);
}

void GameboxShelfVirtualCamera::Start() {
  if (activateOnStart) {
    SetCameraActive();
  }
}

}  // namespace ldg::ui::gamebox

namespace ldg::ui::shelf {

void GameboxShelfVirtualCamera::setLive(bool live) {
  vCam->SetPriority(live ? gamebox::VCamPriorities::ShelfCamActive
                         : gamebox::VCamPriorities::ShelfCamInactive);
}

void ShelfVirtualCameraController::Awake() {
  for (const ShelfCamera& camera : shelfCameras) {
    shelfCamMap[camera.Shelf] = camera.ShelfVCam;
  }
}

void ShelfVirtualCameraController::SetShelfActive(Shelf shelf) {
  if (IsShelfActive(shelf)) return;
  // Checked before anything changes, so a throw leaves the live shelf as it was.
  if (!shelfCamMap.contains(shelf)) throw KeyNotFoundException("That shelf has no camera.");
  DisableActiveShelf();
  activeShelf = shelf;
  shelfCamMap.at(shelf)->SetCameraActive();
}

void ShelfVirtualCameraController::DisableActiveShelf() {
  if (const std::optional<Shelf> live = std::exchange(activeShelf, std::nullopt)) {
    shelfCamMap.at(*live)->SetCameraInactive();
  }
}

// Switching a toggle off does nothing here, as the next shelf to go live puts the old one to rest.
void ShelfVirtualCameraController::activateIf(bool enabled, Shelf shelf) {
  if (enabled) {
    SetShelfActive(shelf);
  }
}

}  // namespace ldg::ui::shelf
