/*
 * Opens a copy of the template as a list, fills it with one toggle per option and closes it again
 * once a choice is made or the selection leaves. Everything about an open list sits in `open`, and
 * Show fills it in a fixed order: list, items, placement, blocker, highlight. Hide empties it and
 * gives back the navigation that Show took. The items are tied to option indices, so adding or
 * clearing options closes the list first.
 */
#include "runtime/ui/widgets/dropdown.h"

#include <optional>

#include "runtime/core/exceptions.h"
#include "runtime/core/statics.h"
#include "runtime/core/time.h"
#include "runtime/input/input.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/label.h"
#include "runtime/ui/layout/layout.h"
#include "runtime/ui/layout/layout_element.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/scroll_view.h"
#include "runtime/ui/widgets/toggle.h"

namespace runtime {
namespace {

constexpr int kListSortingOrder = 30000;
/// Between the list and the dropdown, and between the list and the edge of the canvas.
constexpr float kGap = 4;

// One record shared by all dropdowns; opening another list replaces the reference.
struct LastOpened {
  Ref<Dropdown> dropdown;
  /// The frame in which a list was closed by the cancel key, which that key is then spent on.
  std::optional<std::int64_t> cancelledIn;
};

/// Takes an object out of its parent's layout and masks, and puts it in front of everything else.
void lift(SceneObject& object, int sortingOrder) {
  object.GetOrAddComponent<LayoutElement>().SetIgnoreLayout(true);
  auto& canvas = object.GetOrAddComponent<Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(sortingOrder);
}

}  // namespace

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  Hide();
  options.insert(options.end(), texts.begin(), texts.end());
  showCaption();
}

void Dropdown::SetOptionText(int index, std::string text) {
  if (index < 0 || index >= OptionCount()) throw OutOfRangeException("The dropdown has no such option.");
  options[index] = std::move(text);
  showCaption();
}

void Dropdown::ClearOptions() {
  Hide();
  options.clear();
  SetValueWithoutNotify(0);
}

void Dropdown::SetValue(int index) {
  const int before = value;
  SetValueWithoutNotify(index);
  // Compares the clamped value: with three options and value 2, asking for 9 gives 2 again and
  // raises nothing.
  if (value != before) onValueChanged.Invoke(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // The inner max keeps the upper bound from falling to -1 when there are no options, which
  // std::clamp does not allow.
  value = std::clamp(index, 0, std::max(0, OptionCount() - 1));
  showCaption();
}

bool Dropdown::IsAnyExpanded() {
  const LastOpened& last = Static<LastOpened>();
  // The cancel key still counts for the rest of its frame, so that code running later in the frame
  // can tell that the list took it.
  return (last.dropdown && last.dropdown->IsExpanded()) || last.cancelledIn == Time::FrameCount();
}

void Dropdown::Show() {
  if (IsExpanded() || !IsUsable() || options.empty() || !listTemplate || !Canvas::Of(sceneObject())) return;

  Select();
  Static<LastOpened>().dropdown = this;
  // Comes before the other steps because they reach the list through `open`.
  open->list = Instantiate(*listTemplate, sceneObject());
  // With nowhere to navigate to, moves come to `OnMove`.
  open->ownNavigation = std::exchange(navigation, {.mode = Navigation::Mode::Explicit});
  SceneObject& list = open->list->sceneObject();
  list.SetName("Dropdown List");
  lift(list, kListSortingOrder);
  addItems();
  // Must precede placement and highlighting, whose searches for a scroll view do not ask for
  // inactive objects.
  list.SetActive(true);
  placeList();
  addBlocker();
  highlight(value);
}

void Dropdown::Hide() {
  if (!IsExpanded()) return;
  // Emptied before anything is destroyed, so a further call to Hide in the meantime returns at
  // once.
  const OpenList closed = std::exchange(*open, {});
  navigation = closed.ownNavigation;
  Destroy(closed.list->sceneObject());
  Destroy(closed.blocker);
}

void Dropdown::OnPointerClick(PointerEventData& event) {
  if (event.IsLeftButton()) Show();
}

void Dropdown::OnSubmit(BaseEventData& event) {
  if (!IsUsable()) return;
  event.Use();
  if (IsExpanded()) {
    choose(open->highlighted);
  } else {
    Show();
  }
}

void Dropdown::OnCancel(BaseEventData& event) {
  if (!IsExpanded()) return;
  event.Use();
  Hide();
}

void Dropdown::OnMove(AxisEventData& event) {
  if (!IsExpanded()) return Selectable::OnMove(event);
  event.Use();
  // Indices grow downwards and y grows upwards, so moving up from item 2 gives 1. A sideways move
  // keeps the index.
  highlight(open->highlighted - static_cast<int>(VectorOf(event.moveDirection).y));
}

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  showCaption();
}

void Dropdown::OnDisable() {
  // The blocker hangs from the root canvas, not from this object, so it has to be removed
  // explicitly.
  Hide();
  Selectable::OnDisable();
}

void Dropdown::Update() {
  if (!IsExpanded()) return;
  const Ref<EventSystem> system = EventSystem::Current();
  // A list that was opened with the pointer loses the selection at once. When the keys bring one back, it
  // is the list's, not wherever the screen would start them.
  if (system && system->SelectedObject() && !HasFocus() && !open->selectedLastFrame) Select();
  // Worked out after the possible Select above, so a selection that was just brought back does not
  // close the list.
  const bool selectionLeft = system && system->SelectedObject() && !HasFocus();
  // A list that was opened with the pointer is not selected, and so hears of no cancel.
  const bool cancelled = Input::GetButtonDown("Cancel");
  if (cancelled) Static<LastOpened>().cancelledIn = Time::FrameCount();
  if (selectionLeft || cancelled || !IsInteractable()) {
    Hide();
  } else {
    open->selectedLastFrame = system && system->SelectedObject();
  }
}

void Dropdown::showCaption() {
  if (captionText) captionText->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::addItems() {
  // The first toggle in the copied list serves as the pattern, and its copies become its siblings.
  SceneObject& model = open->list->GetComponentInChildren<Toggle>(Inactive::Include)->sceneObject();
  for (int index = 0; index < OptionCount(); ++index) {
    SceneObject& object = Instantiate(model, model.Parent());
    object.SetActive(true);
    object.GetComponentInChildren<Label>(Inactive::Include)->SetText(options[index]);

    Toggle& item = *object.GetComponent<Toggle>();
    item.navigation.mode = Navigation::Mode::None;
    item.SetIsOnWithoutNotify(index == value);
    // The toggle's new state is ignored, so clicking the current option also closes the list, and
    // SetValue then finds no change.
    item.onValueChanged.AddListener(this, [this, index] { choose(index); });
    open->items.emplace_back(item);
  }
  // Hidden only after copying, so that the pattern does not show up as an extra row.
  model.SetActive(false);
}

void Dropdown::placeList() {
  RectTransform& list = *open->list;
  // Read before the anchors change, while it is still the template's height.
  const float tallest = list.Size().y;
  list.SetAnchors({0, 0}, {1, 0});
  list.SetSizeDelta({0, tallest});
  // The view and the rows need settled sizes before they are measured below.
  Layout::RebuildNow();

  // There is a first item because Show refuses to open without options.
  const RectTransform& rows = *open->items.front()->rectTransform().ParentRect();
  const Ref<ScrollView> scrollView = list.GetComponentInChildren<ScrollView>();
  const float frame = scrollView ? tallest - scrollView->ViewRect().Size().y : 0;
  // The frame is what the list adds around the view. Three rows of 20 in a frame of 10 want 70;
  // twenty rows want 410 and are cut to `tallest`, leaving the rest to scrolling.
  const float wanted = std::min(tallest, Layout::PreferredHeight(rows) + frame);

  const RectTransform& screen = Canvas::Of(sceneObject())->RootCanvas().rectTransform();
  const Rect own = rectTransform().RectIn(screen);
  const float roomBelow = own.Min().y - screen.LocalRect().Min().y - 2 * kGap;
  const float roomAbove = screen.LocalRect().Max().y - own.Max().y - 2 * kGap;
  // Wanting 200 with 120 below and 300 above opens upwards. With only 80 above it stays below,
  // shortened to 120.
  const bool above = wanted > roomBelow && roomAbove > roomBelow;
  const float side = above ? 1 : 0;
  list.SetAnchors({0, side}, {1, side});
  // The pivot is on the edge facing the dropdown, so the list grows away from it.
  list.SetPivot({0.5F, 1 - side});
  list.SetSizeDelta({0, std::min(wanted, above ? roomAbove : roomBelow)});
  list.SetAnchoredPosition({0, above ? kGap : -kGap});
}

// Covers the whole root canvas one sorting step behind the list, so that a click outside the list
// reaches this button and closes it.
void Dropdown::addBlocker() {
  SceneObject& blocker =
      Canvas::Of(sceneObject())->RootCanvas().sceneObject().CreateChild<RectTransform>("Dropdown Blocker");
  RectTransform::Of(blocker)->Stretch();
  lift(blocker, kListSortingOrder - 1);
  blocker.AddComponent<EmptyImage>();
  auto& outside = blocker.AddComponent<Button>();
  outside.navigation.mode = Navigation::Mode::None;
  outside.onClick.AddListener(this, &Dropdown::Hide);
  open->blocker = blocker;
}

void Dropdown::highlight(int index) {
  BaseEventData event;
  // Called directly on the toggles, so the event system's selection stays with the dropdown. The
  // first call finds index 0.
  open->items[open->highlighted]->OnDeselect(event);
  // Stops at the ends: moving down from the last of five items asks for 5 and gets 4.
  open->highlighted = std::clamp(index, 0, OptionCount() - 1);
  Toggle& item = *open->items[open->highlighted];
  item.OnSelect(event);
  if (const Ref<ScrollView> scrollView = open->list->GetComponentInChildren<ScrollView>()) {
    scrollView->Reveal(item.rectTransform());
  }
}

void Dropdown::choose(int index) {
  // Closing first means that listeners to the change find no open list and may alter the options.
  Hide();
  SetValue(index);
}

}  // namespace runtime
