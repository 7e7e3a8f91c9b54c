/*
 * Works out how a control looks from its pointer contact, selection and interactability, and finds
 * where the selection moves next. The pointer and selection handlers record flags in `contact`;
 * `RefreshState` then compares `shown` with a fresh `current()` and calls `show` only on a
 * difference. Enabled controls sit in one static list, which the neighbour search walks.
 */
#include "runtime/ui/widgets/selectable.h"

#include "runtime/core/statics.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/events/event_system.h"

namespace runtime {
namespace {

struct Selectables {
  std::vector<Ref<Selectable>> enabled;
};

Vector2 screenCenter(const Selectable& selectable) {
  const RectTransform* rect = RectTransform::Of(selectable.sceneObject());
  return rect ? rect->ScreenRect().Center() : Vector2(selectable.transform().Position());
}

}  // namespace

Ref<Selectable> Navigation::Target(MoveDirection direction) const {
  // Indexed by the direction's numeric value, so the order here has to follow that enum. `at`
  // throws for a value past the fifth entry.
  const std::array<Ref<Selectable>, 5> targets{left, up, right, down, nullptr};
  return targets.at(static_cast<std::size_t>(direction));
}

bool Navigation::Searches(MoveDirection direction) const {
  const Vector2 step = VectorOf(direction);
  return (step.x != 0 && (mode == Mode::Automatic || mode == Mode::Horizontal)) ||
         (step.y != 0 && (mode == Mode::Automatic || mode == Mode::Vertical));
}

Color ColorBlock::For(VisualState state) const {
  return std::array{normal, hover, focus, pressed, disabled}.at(static_cast<std::size_t>(state));
}

std::span<const Ref<Selectable>> Selectable::All() { return Static<Selectables>().enabled; }

void Selectable::SetInteractable(bool value) {
  interactable = value;
  RefreshState();
}

bool Selectable::IsInteractable() const {
  return interactable && GroupEffect::On(sceneObject()).interactable;
}

void Selectable::SetColors(std::optional<ColorBlock> value) {
  colors = value;
  // New colours leave the state as it was, so `RefreshState` would skip the repaint. An inactive
  // control gets its tint from `OnEnable`.
  if (IsActiveAndEnabled()) show();
}

void Selectable::RefreshState() {
  if (IsActiveAndEnabled() && *shown != current()) show();
}

void Selectable::Select() {
  const Ref<EventSystem> system = EventSystem::Current();
  if (system && !system->AlreadySelecting()) {
    system->SetSelectedObject(sceneObject());
  }
}

Ref<Selectable> Selectable::FindNeighbour(MoveDirection direction) const {
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.Target(direction);
  if (!navigation.Searches(direction)) return nullptr;

  const Vector2 from = screenCenter(*this);
  Ref<Selectable> best;
  float bestScore = 0;
  for (const Ref<Selectable>& candidate : All()) {
    // The control itself is in the list too, but its offset is zero, so it scores 0 and is never
    // chosen.
    if (candidate->navigation.mode == Navigation::Mode::None || !candidate->IsInteractable()) continue;
    const Vector2 offset = screenCenter(*candidate) - from;
    const float ahead = glm::dot(offset, VectorOf(direction));
    // The cosine over the distance: near and straight ahead wins.
    const float score = ahead > 0.5F ? ahead / SquaredLength(offset) : 0;
    // Moving right, a candidate at (100, 0) scores 100 / 10000 = 0.01 and one at (100, 100) scores
    // 100 / 20000 = 0.005. On a tie the one enabled earlier stays.
    if (score > bestScore) {
      best = candidate;
      bestScore = score;
    }
  }
  return best;
}

void Selectable::OnPointerEnter(PointerEventData& /*event*/) {
  contact->hovered = true;
  RefreshState();
}

void Selectable::OnPointerExit(PointerEventData& /*event*/) {
  contact->hovered = false;
  RefreshState();
}

void Selectable::OnPointerDown(PointerEventData& event) {
  if (!event.IsLeftButton()) return;
  const Ref<EventSystem> system = EventSystem::Current();
  if (system && IsInteractable() && navigation.mode != Navigation::Mode::None) {
    system->SetSelectedObject(sceneObject(), event);
  }
  // Recorded even when the control is not interactable: `current` puts Disabled first, so the
  // press shows only if the control becomes interactable while held.
  contact->pressed = true;
  RefreshState();
}

void Selectable::OnPointerUp(PointerEventData& event) {
  if (!event.IsLeftButton()) return;
  contact->pressed = false;
  RefreshState();
}

void Selectable::OnSelect(BaseEventData& /*event*/) {
  contact->selected = true;
  RefreshState();
}

void Selectable::OnDeselect(BaseEventData& /*event*/) {
  contact->selected = false;
  RefreshState();
}

void Selectable::OnMove(AxisEventData& event) {
  const Ref<Selectable> next = FindNeighbour(event.moveDirection);
  if (next && next->IsActiveAndEnabled()) next->Select();
}

void Selectable::OnEnable() {
  UIComponent::OnEnable();
  Static<Selectables>().enabled.emplace_back(this);
  const Ref<EventSystem> system = EventSystem::Current();
  // The event system may have held this object since before it was enabled, while the flag starts
  // out cleared.
  contact->selected = system && system->SelectedObject() == &sceneObject();
  show();
}

// Leaves the static list and forgets all contact, so a control disabled while hovered or pressed
// does not come back that way.
void Selectable::OnDisable() {
  UIComponent::OnDisable();
  std::erase(Static<Selectables>().enabled, Ref(this));
  *contact = {};
  *shown = {};
}

Selectable::Shown Selectable::current() const {
  const auto in = [this](VisualState state) { return Shown{state, contact->selected}; };
  // The first match wins, so a control both pressed and selected shows Pressed, while its focus
  // flag still tells that it is selected.
  if (!IsInteractable()) return in(VisualState::Disabled);
  if (contact->pressed) return in(VisualState::Pressed);
  if (contact->selected) return in(VisualState::Focus);
  return in(contact->hovered ? VisualState::Hover : VisualState::Normal);
}

// `shown` is updated before the listeners run, so they read the new state, and a `RefreshState`
// from one of them finds nothing to do unless something else changed.
void Selectable::show() {
  *shown = current();
  if (colors && targetGraphic) {
    targetGraphic->SetTint(colors->For(shown->state));
  }
  onStateChanged.Invoke();
}

}  // namespace runtime
