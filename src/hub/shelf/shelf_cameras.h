#pragma once

#include <map>
#include <optional>
#include <vector>

#include "online/catalog/gamebox_data_component.h"
#include "runtime/render/virtual_camera.h"
#include "runtime/vocabulary.h"

namespace ldg::ui::gamebox {

/// A live shelf outranks the selected box, which outranks everything at rest.
struct VCamPriorities {
  static constexpr int ShelfCamActive = 13;
  static constexpr int BoxCamActive = 12;
  static constexpr int ShelfCamInactive = 10;
  static constexpr int BoxCamInactive = 10;
};

/// A shelf camera for scenes without a controller: activating one puts the one before it to rest.
class GameboxShelfVirtualCamera : public Component {
 public:
  void SetCameraActive();
  void SetCameraInactive() { vCam->SetPriority(VCamPriorities::ShelfCamInactive); }
  bool IsActive() const { return vCam->Priority() == VCamPriorities::ShelfCamActive; }

  Ref<runtime::VirtualCamera> vCam;
  bool activateOnStart = false;

 private:
  void Start() override;
};

}  // namespace ldg::ui::gamebox

namespace ldg::ui::shelf {

/// The view of one shelf, as the controller switches it.
class GameboxShelfVirtualCamera : public Component {
 public:
  void SetCameraActive() { setLive(true); }
  void SetCameraInactive() { setLive(false); }

  Ref<runtime::VirtualCamera> vCam;

 private:
  void setLive(bool live);
};

/// Keeps at most one shelf live. None is while a box is selected.
class ShelfVirtualCameraController : public Component {
 public:
  struct ShelfCamera {
    shelf::Shelf Shelf;
    Ref<GameboxShelfVirtualCamera> ShelfVCam;
  };

  /// Throws for a shelf that has no camera.
  void SetShelfActive(Shelf shelf);
  void DisableActiveShelf();
  bool IsShelfActive(Shelf shelf) const { return activeShelf == shelf; }
  /// The middle shelf while none is live.
  Shelf ActiveShelf() const { return activeShelf.value_or(Shelf::MyApps); }

  void Event_SetMyGamesShelfActive(bool enabled) { activateIf(enabled, Shelf::MyGames); }
  void Event_SetMyAppsShelfActive(bool enabled) { activateIf(enabled, Shelf::MyApps); }
  void Event_SetShopShelfActive(bool enabled) { activateIf(enabled, Shelf::Shop); }

  /// Read on waking.
  std::vector<ShelfCamera> shelfCameras;

 private:
  void Awake() override;
  void activateIf(bool enabled, Shelf shelf);

  std::optional<Shelf> activeShelf;
  std::map<Shelf, Ref<GameboxShelfVirtualCamera>> shelfCamMap;
};

}  // namespace ldg::ui::shelf
