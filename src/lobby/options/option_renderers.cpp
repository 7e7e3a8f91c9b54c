/*
 * Shows match settings as controls and writes the player's choices back into the shared
 * configuration values. `Render` binds a value and fills the control; after a filter has changed
 * what is offered, `UpdateOptions` brings control and value back in line. Changes made by the
 * player arrive through the event methods. Text choices are also kept in a preference where one
 * exists, which then decides the initial choice.
 */
#include "lobby/options/option_renderers.h"

#include <algorithm>

#include "foundation/text/l.h"
#include "foundation/util/string_util.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/dropdown.h"
#include "runtime/ui/widgets/image.h"
#include "shell/hints/tooltip.h"
#include "storage/settings/lodge_prefs.h"
#include "storage/settings/prefs_manager.h"

namespace ldg::ui::match {

using namespace data::configs;

namespace {

using TextSetting = hfi::core::settings::IWritableSetting<std::string>;

/// Null unless the value names a text preference.
TextSetting* PreferenceOf(const StringCustomChoiceConfigValue& value) {
  // The hub's preferences can be found by key only once they have been used.
  LodgePrefs();
  if (!PrefsManager::HasConfig<TextSetting>(value.prefKey)) return nullptr;
  return &PrefsManager::GetConfig<TextSetting>(value.prefKey);
}

}  // namespace

void MatchConfigToggleRenderer::Render(std::shared_ptr<ToggleConfigValue> value) {
  configValue = std::move(value);
  label->SetText(L::LT(configValue->Label));
  toggle->SetIsOn(configValue->toggleValue);
}

void MatchConfigStringChoiceRenderer::Render(std::shared_ptr<StringCustomChoiceConfigValue> value) {
  configValue = std::move(value);
  label->SetText(L::LT(configValue->Label));
  setTooltip();
  // The options have to be in place before `choose`, which searches the dropdown's texts and
  // stores through `shownOptions`.
  SetDropdownOptions();
  choose(initialOption());
}

void MatchConfigStringChoiceRenderer::UpdateOptions() {
  // Has to be read before the options are rebuilt. If only A was offered and the preference says
  // B, then offering A and B again selects B instead of staying on A.
  const bool wasForced = shownOptions.size() == 1;
  SetDropdownOptions();
  choose(wasForced && shownOptions.size() > 1 ? initialOption() : configValue->ValueText());
}

void MatchConfigStringChoiceRenderer::SetDropdownOptions() {
  dropdown->ClearOptions();
  shownOptions.clear();
  for (const std::string& option : configValue->AvailableOptions()) {
    const std::string text = L::LT(option);
    // Both lists grow together, so a dropdown index also fits `shownOptions`. If keys a, b and c
    // read Blue, Blue and Red, the dropdown has two entries, and index 1 means c.
    if (std::ranges::count(dropdown->Options(), text) == 0) {
      dropdown->AddOption(text);
      shownOptions.push_back(option);
    }
  }
  dropdown->SetInteractable(shownOptions.size() > 1);
}

void MatchConfigStringChoiceRenderer::SetConfigValue(int index) {
  const std::string& option = shownOptions.at(index);
  configValue->Value = option;
  // What a filter forces is no choice of the player's.
  if (shownOptions.size() < 2) return;
  if (TextSetting* preference = PreferenceOf(*configValue); preference && preference->Get() != option) {
    preference->Set(option);
  }
}

void MatchConfigStringChoiceRenderer::setTooltip() {
  const bool hasTooltip = !configValue->Tooltip.empty();
  label->SetRaycastTarget(hasTooltip);
  // The label may carry the tooltip of an earlier `Render`, which must not remain beside or
  // instead of the new one.
  Destroy(label->GetComponent<moz::LdgTooltip>());
  if (hasTooltip) {
    auto& tooltip = label->sceneObject().AddComponent<moz::LdgTooltip>();
    tooltip.tooltipTemplate = tooltipTemplate;
    tooltip.SetLocKey(configValue->Tooltip);
  }
}

std::string MatchConfigStringChoiceRenderer::initialOption() const {
  if (const TextSetting* preference = PreferenceOf(*configValue)) return preference->Get();
  const std::vector<std::string>& available = configValue->AvailableOptions();
  // A default beyond the end gives an empty string, for which `choose` takes the first option.
  return configValue->Default < std::ssize(available) ? available.at(configValue->Default) : "";
}

void MatchConfigStringChoiceRenderer::choose(const std::string& option) {
  const std::vector<std::string>& texts = dropdown->Options();
  // With nothing offered, the value keeps what it held.
  if (texts.empty()) return;
  // Compares texts and not keys, so a key that was left out as a duplicate still finds the entry
  // that reads the same. The value then takes that entry's key.
  const auto found = option.empty() ? texts.end() : std::ranges::find(texts, L::LT(option));
  const int index = found == texts.end() ? 0 : static_cast<int>(found - texts.begin());
  dropdown->SetValueWithoutNotify(index);
  // The dropdown was set without an event, so the value has to be stored here.
  SetConfigValue(index);
}

void MatchConfigMultiStringChoiceRenderer::Render(std::shared_ptr<StringMultiChoiceConfigValue> value) {
  for (const auto& toggle : toggles) {
    toggle->MaxChoiceAmount = value->maxChoices;
  }
  configValue = std::move(value);
  label->SetText(L::LT(configValue->Label));

  const std::vector<OptionData>& options = configValue->Options;
  if (iconImages.size() < options.size()) {
    throw runtime::FormatException("Too many options or not enough images to populate.");
  }
  for (std::size_t index = 0; index < options.size(); ++index) {
    iconImages[index]->SetSprite(options[index].Icon);
  }
  showSummary();
}

void MatchConfigMultiStringChoiceRenderer::UpdateOptions() {
  const bool isOffered = !configValue->AvailableOptions().empty();
  for (const auto& toggle : toggles) {
    if (!isOffered) {
      toggle->SetIsOnWithoutNotify(false);
    }
    toggle->SetInteractable(isOffered);
  }
  if (!isOffered) {
    // The toggles were switched off without an event, so nothing else empties the picks.
    configValue->Value.clear();
  }
  showSummary();
}

void MatchConfigMultiStringChoiceRenderer::Event_ToggleValueChanged() {
  // The picks are rebuilt from all toggles, so their order follows the row and not the order of
  // clicking.
  configValue->Value.clear();
  for (int index = 0; index < std::ssize(toggles); ++index) {
    if (toggles[index]->IsOn()) {
      // An override on the toggle can replace its position as the index. An index outside the
      // offered options throws.
      configValue->Value.push_back(configValue->AvailableOptions().at(toggles[index]->GetOptionId(index)));
    }
  }
  showSummary();
}

void MatchConfigMultiStringChoiceRenderer::showSummary() {
  if (!summary) return;
  std::vector<std::string> names;
  for (const OptionData& pick : configValue->Value) {
    names.push_back(L::LT(pick.Label));
  }
  // Picks are named first; without any, the text tells apart a row that offers nothing from one
  // that still awaits a choice.
  if (!names.empty()) {
    summary->SetText(Utils::StringUtil::JoinString(names, ", "));
  } else if (configValue->AvailableOptions().empty()) {
    summary->SetText(L::LT("gameoptions.picks.unavailable"));
  } else {
    summary->SetText(L::LT("gameoptions.picks.none", configValue->maxChoices));
  }
}

}  // namespace ldg::ui::match
