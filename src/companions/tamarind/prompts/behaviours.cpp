/*
 * Helpers shared by the prompts' behaviours: they build and show error notices, read names out of
 * compositions, form art paths and fill lists with pressable rows. FillList gives each row its
 * data and press handler, and NameOf turns that same data back into a name when a handler needs
 * one.
 */
#include "companions/tamarind/prompts/behaviours.h"

#include <fmt/format.h>

#include "companions/tamarind/game/screen_controller.h"
#include "data/subscriptions/subscription_provider.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"

namespace tamarind {

using hfi::core::data::composition::subscription::SubscriptionProvider;
using Tessel::utils::localization::LocalizedString;

void SetNumber(const Ref<runtime::Label>& label, int value) { ShowLiteral(label, std::to_string(value)); }

void ShowError(RoutineHandle& handle, Component& owner, const std::string& messageKey,
               const std::string& titleKey) {
  // The caller owns the handle, which runs until the notice is closed. A second error raised
  // meanwhile is dropped, not queued.
  if (handle.IsRunning()) return;
  // The strings go in as parameters by value, which the coroutine keeps in its own frame. Captures
  // would live in the temporary lambda, gone once this statement ends, while the routine is still
  // waiting.
  handle = owner.StartRoutine([](std::string message, std::string title) -> Routine {
    co_yield Display(Screen().CurtainScope(), MakeErrorPrompt(message, title));
  }(messageKey, titleKey));
}

std::string NameOf(const std::shared_ptr<DataComposition>& data) {
  // Missing data and data without a BasicName both give an empty string, so a caller can't tell
  // them from a name that is empty.
  const auto name = data ? data->TryGetOne<BasicName>() : nullptr;
  return name ? name->Name() : std::string();
}

std::string ArtPath(std::string_view imageName) { return fmt::format("art/tamarind/{}", imageName); }

std::shared_ptr<FlavoredDismissablePrompt> MakeErrorPrompt(const std::string& messageKey,
                                                           const std::string& titleKey) {
  return std::make_shared<FlavoredDismissablePrompt>(std::optional<LocalizedString>(messageKey),
                                                     std::optional<LocalizedString>(titleKey),
                                                     Flavors{"TMDError"});
}

std::vector<Ref<runtime::Selectable>> FillList(
    ChildTemplateInstantiator& list, const Compositions& entries,
    const std::function<void(std::shared_ptr<DataComposition>)>& onPress, const Ref<runtime::Button>& below) {
  // Every call rebuilds the list, so rows returned by an earlier call must not be kept.
  list.RemoveChildren();
  std::vector<Ref<runtime::Selectable>> rows;
  for (const std::shared_ptr<DataComposition>& entry : entries) {
    const Ref<TMDListRow> row = list.Instantiate<TMDListRow>();
    row->sceneObject().SetActive(true);
    row->data = entry;
    row->onPress = onPress;
    row->sceneObject().GetOrAddComponent<SubscriptionProvider>().SetData(entry);
    const Ref<runtime::Selectable> selectable = row->GetComponent<runtime::Selectable>();
    // Such a row is still shown with its data, but is left out of the result: three entries with
    // one unselectable row return two, so positions in the result need not match those in entries.
    if (!selectable) continue;
    if (below) hfi::core::input::LeadDownTo({selectable}, {below});
    rows.push_back(selectable);
  }
  return rows;
}

}  // namespace tamarind
