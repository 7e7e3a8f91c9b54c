#pragma once

#include <optional>
#include <span>

#include "runtime/ui/events/handlers.h"
#include "runtime/ui/graphic.h"

namespace runtime {

class Selectable;

/// Where the selection goes from a selectable.
struct Navigation {
  enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };

  /// The explicit target in that direction.
  Ref<Selectable> Target(MoveDirection direction) const;
  /// Whether the mode lets a neighbour be searched for in that direction.
  bool Searches(MoveDirection direction) const;

  Mode mode = Mode::Automatic;
  Ref<Selectable> left{};
  Ref<Selectable> up{};
  Ref<Selectable> right{};
  Ref<Selectable> down{};
};

/// In rising precedence.
enum class VisualState { Normal, Hover, Focus, Pressed, Disabled };

/// The tint of a selectable's target graphic in each state.
struct ColorBlock {
  Color For(VisualState state) const;

  Color normal = Color::White();
  Color hover = Color::White();
  Color focus = Color::White();
  Color pressed = {0.8F, 0.8F, 0.8F, 1};
  Color disabled = {1, 1, 1, 0.5F};
};

/// The base of every control: it can be hovered, pressed, selected and switched off.
class Selectable : public UIComponent,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
 public:
  /// The active and enabled ones. Valid until one is enabled or disabled.
  static std::span<const Ref<Selectable>> All();

  /// Its own flag. `IsInteractable` also asks the canvas groups above it.
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value);
  bool IsInteractable() const;
  /// Active, enabled and interactable.
  bool IsUsable() const { return IsActiveAndEnabled() && IsInteractable(); }

  VisualState State() const { return shown->state; }
  /// Whether it is selected, which a hovered, pressed or disabled control can be too.
  bool HasFocus() const { return shown->focused; }
  /// Without colours the target graphic is left alone.
  const std::optional<ColorBlock>& Colors() const { return colors; }
  void SetColors(std::optional<ColorBlock> value);
  /// Brings `State` up to date after a change to the groups above.
  void RefreshState();

  /// Makes it the event system's selection.
  void Select();
  /// The explicit target, or the nearest usable selectable that way, as the navigation mode allows.
  Ref<Selectable> FindNeighbour(MoveDirection direction) const;

  void OnPointerEnter(PointerEventData& event) override;
  void OnPointerExit(PointerEventData& event) override;
  void OnPointerDown(PointerEventData& event) override;
  void OnPointerUp(PointerEventData& event) override;
  void OnSelect(BaseEventData& event) override;
  void OnDeselect(BaseEventData& event) override;
  void OnMove(AxisEventData& event) override;

  Navigation navigation;
  Ref<Graphic> targetGraphic;
  /// Raised when `State` or `HasFocus` changes, and on being enabled.
  Event<> onStateChanged;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { RefreshState(); }

 private:
  struct Contact {
    bool hovered = false;
    bool pressed = false;
    bool selected = false;
  };
  struct Shown {
    VisualState state = VisualState::Normal;
    bool focused = false;
    bool operator==(const Shown&) const = default;
  };

  Shown current() const;
  void show();

  bool interactable = true;
  std::optional<ColorBlock> colors;
  Transient<Contact> contact;
  Transient<Shown> shown;
};

}  // namespace runtime
