#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/raycast/hit_sources.h"
#include "engine/screen/cursor_manager.h"
#include "input/mouse/mouse_events.h"

namespace hfi::core::input {

using runtime::MouseButton;

/// Knows what lies under the mouse, and posts bubbling button events there. Without the focus nothing does.
/// Only the button queries and `IsMouseOnScreen` work without an instance.
class MouseManager : public Component {
 public:
  static constexpr std::array buttons{MouseButton::Left, MouseButton::Right, MouseButton::Middle};
  static constexpr double DoubleClickDuration = 0.3;
  static constexpr double TapDuration = 0.3;

  /// What a button query asks: whether it is held, came up in this frame or went down in it.
  enum class ButtonRequestType { Current = 0, Up = 1, Down = 2 };

  // These are posted on the manager itself, whatever the mouse is over.

  struct MouseButtonEvent : Tessel::json::events::HFIEvent {
    explicit MouseButtonEvent(MouseButton button) : Button(button) {}
    const MouseButton Button;
  };
  struct MouseDown : MouseButtonEvent {
    using MouseButtonEvent::MouseButtonEvent;
  };
  struct MouseUp : MouseButtonEvent {
    using MouseButtonEvent::MouseButtonEvent;
  };
  struct MouseWithinChanged : Tessel::json::events::HFIEvent {};

  /// Throws when there is none.
  static MouseManager& Instance();

  /// While `IsMacControlHeld`, the left button counts as the right one.
  static bool GetMouseButton(MouseButton button);
  static bool GetMouseButtonDown(MouseButton button);
  static bool GetMouseButtonUp(MouseButton button);
  static bool IsMacControlHeld();
  /// How often a button has gone down or up, in turns, since the last frame left it `wasDown`.
  static int CountChanges(MouseButton button, bool wasDown);

  static bool IsMouseOnScreen();
  /// Front to back. Valid for this frame.
  static const std::vector<CameraRaycastHit>& CurrentCollisions() {
    return Instance().sampled().collisions.Data;
  }
  static std::optional<CameraRaycastHit> FirstHit();
  static Ref<Transform> MouseTarget() { return Instance().target(); }
  /// The target and its visual ancestors.
  static std::vector<Ref<Transform>> VisualHierarchy() { return Instance().sampled().hierarchy; }
  static bool IsMouseOver(const Ref<Transform>& transform);

  // These keep a stack of names; the pointer's picture is the `CursorManager`'s business.

  static void LoadCursor(const std::string& id, const std::string& path);
  static void LoadCursors(const OrderedMap<std::string, std::string>& pathsByID);
  static void PushCursor(std::string name);
  static void PopCursor(const std::string& name);
  static void SetCursor(const std::string& /*name*/) {}

  /// Posts the hover events for the way that the mouse has come since the last call. The manager does not
  /// call this itself.
  void dispatchExitEnter();

  Ref<::CursorManager> CursorManager;

 private:
  struct ButtonHistory {
    bool isDown = false;
    Ref<Transform> downTarget;
    Ref<Transform> upTarget;
    double downTime = 0;
    /// None after a double click, so that a third click starts a new pair.
    std::optional<double> upTime;
  };

  struct State {
    bool hasFocus = true;
    std::int64_t sampledFrame = -1;
    RaycastQueryData collisions;
    std::vector<Ref<Transform>> hierarchy;
    std::vector<Ref<Transform>> mouseWithin;
    std::array<ButtonHistory, buttons.size()> histories;
    std::vector<std::string> loadedCursors;
    std::vector<std::string> cursorStack;
  };

  void Update() override;
  void OnApplicationFocus(bool focused) override { state->hasFocus = focused; }

  const State& sampled();
  Ref<Transform> target();
  void press(MouseButton button, ButtonHistory& history);
  void release(MouseButton button, ButtonHistory& history);

  Transient<State> state;
};

/// On a camera's object, limits the layers that pointers can hit through it.
class CustomLayerMouseManagerOverride : public Component, public IOverrideMouseManager {
 public:
  void GetHits(Vector3 screenPosition, std::vector<runtime::RaycastHit>& hits) override;
  /// Unlike `GetHits`, this also sees included layers that the camera does not draw.
  std::optional<CameraRaycastHit> GetBestHit(Vector3 screenPosition) override;

  Ref<runtime::Camera> cam;
  runtime::LayerMask layersToInclude = 0;
};

}  // namespace hfi::core::input
