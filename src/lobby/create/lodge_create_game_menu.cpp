/*
 * Drives a create dialog in which the chosen title decides the rest of the page. A change of title
 * looks up its configuration, resets that configuration's options and rebuilds the page, showing
 * either the shared seat buttons or controls instantiated from templates. A change to one custom
 * control fills a draft request from all options and filters the other choices against it.
 * CreateGame builds the real request along the same path, validates it for titles with custom
 * options and writes it to the socket. Most steps rely on currentConfig, which is null for a title
 * without a configuration, so the entry points test it first.
 */
#include "lobby/create/lodge_create_game_menu.h"

#include <algorithm>

#include "foundation/logging/debug.h"
#include "foundation/text/l.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "lobby/configs/game_configuration_provider.h"
#include "lobby/configs/title_configurations.h"
#include "lobby/menu/lodge_ranked_game_select.h"
#include "online/catalog/catalog.h"
#include "platform/socket/hfi_web_socket.h"
#include "runtime/assets/resources.h"
#include "runtime/core/format.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/dropdown.h"
#include "runtime/ui/widgets/image.h"
#include "runtime/ui/widgets/input_field.h"

namespace ldg::ui::menus {

using boardgames::menus::PushError;
using data::configs::GameMode;

Routine LodgeCreateGameMenu::Show() {
  fillTitles();
  // The dropdown's value was set without notification, so the change is handled by hand, and the
  // page is already built when the base class shows it.
  Event_OnGameChanged(gameDropdown->Value());
  co_yield ConfigureGameDialog::Show();
  // The base Show picks casual or live without regard to the title. A standard title that allows
  // only casual would be left on live on a desktop, so the limits are applied once more.
  keepChoicesWithinLimits();
}

void LodgeCreateGameMenu::CreateGame() {
  if (isCreatingGame || !currentConfig) return;
  // Checked again here because the type can become casual without a press of its button: when the
  // dialog opens, through a title's limits, or through a custom option. It must come before
  // beginRequest, whose mark and disabled button this return would not undo.
  if (wouldBeCasual() && !canMakeCasualMatch()) return;
  if (!beginRequest()) return;

  const auto request = newRequest();
  request->game = lobby::ClientCode(currentConfig->Client());
  Logging::Debug::Log(runtime::Format(
      "Creating game with matchType: {0}, Name: {1}, NumberOfAIPlayers: {2}, NumberOfPlayers: {3} Game: {4}",
      matchType, request->name, numberOfAIPlayers, numberOfPlayers, request->game));
  if (currentConfig->UseStandardPlayerSetup()) {
    addSeatsAndType(*request);
  } else {
    // The options write themselves into the request first, and the configuration is asked for its
    // verdict afterwards.
    updateMatchMessage(*request);
    if (std::string error; !currentConfig->IsValidMatchConfiguration(error)) {
      PushError(error);
      // Nothing has been sent, so no answer will come to undo beginRequest. Both of its effects
      // are reversed here to let the player correct the options and try again.
      CreateGameButton->SetInteractable(true);
      isCreatingGame = false;
      return;
    }
  }
  socket->Write(request);
}

// Options are reset before the page is rebuilt, so the new controls are rendered from the reset
// state instead of values left from an earlier visit to the title.
void LodgeCreateGameMenu::Event_OnGameChanged(int index) {
  currentConfig = getConfigFromIndex(index);
  if (currentConfig) {
    for (const auto& option : currentConfig->AllCreateOptions()) {
      option->Reset();
    }
  }
  updateMatchSetup();
}

// Requires a current configuration. It serves both the real request and the draft in
// filterChoices, so whatever an option writes here also influences which choices remain on offer.
void LodgeCreateGameMenu::updateMatchMessage(CreateLobbyGame& message) {
  for (const auto& option : currentConfig->AllCreateOptions()) {
    option->UpdateMessage(message);
  }
}

// Narrower than the base check: a pending casual match stands in the way only if it is of the
// chosen title. With no title known there is nothing to compare, and the answer is yes.
bool LodgeCreateGameMenu::canMakeCasualMatch() {
  const auto& lobbyClient = Finder::FindOrThrow<LodgeRankedGameSelect>();
  if (!currentConfig || !lobbyClient.HasAlreadyPendingCasualGameOfGame(currentConfig->Client())) return true;
  Logging::Debug::Log("Already has created a casual game! preventing creation of another.");
  PushError(boardgames::menus::kAlreadyCreatedCasual);
  return false;
}

// Requires a current configuration. With the standard setup the type buttons decide; otherwise
// matchType plays no part, and a slow timer among the custom choices is what makes the match
// casual. A title without such a choice yields false.
bool LodgeCreateGameMenu::wouldBeCasual() const {
  if (currentConfig->UseStandardPlayerSetup()) return matchType == lobby::kCasual;
  // The titles that offer a pace all name it as Cascade does.
  return std::ranges::any_of(currentConfig->CreateCustomChoices(), [](const auto& choice) {
    return choice->Option->Key == data::configs::CobaltGameConfiguration::Timers &&
           choice->Option->Value == "gameoptions.timer.slow";
  });
}

// Codes and dropdown entries are added in the same loop, so position n in one belongs to position
// n in the other. Sorting or skipping entries in only one of them would create a match of the
// wrong title.
void LodgeCreateGameMenu::fillTitles() {
  dropdownClientMap.clear();
  gameDropdown->ClearOptions();
  for (const auto& title :
       catalog::SortedByName(Finder::FindOrThrow<catalog::CatalogProvider>().OwnedGames())) {
    dropdownClientMap.push_back(lobby::ClientCode(title.Alias));
    gameDropdown->AddOption(L::LT(title.Name));
  }
  const auto active = std::ranges::find(dropdownClientMap, lobby::ClientCode(activeClient));
  if (active != dropdownClientMap.end()) {
    // If the active title is third in the list, the value becomes 2. No notification is wanted,
    // since Show handles the selection itself right after this.
    gameDropdown->SetValueWithoutNotify(static_cast<int>(active - dropdownClientMap.begin()));
  }
}

// Gives null for an index outside the list, which includes any index while the player owns no
// titles. With three titles, 0 to 2 are looked up and 3 gives null.
std::shared_ptr<data::configs::GameConfiguration> LodgeCreateGameMenu::getConfigFromIndex(int index) const {
  if (index < 0 || index >= std::ssize(dropdownClientMap)) return nullptr;
  return Finder::FindOrThrow<data::configs::GameConfigurationProvider>().Get(dropdownClientMap[index]);
}

void LodgeCreateGameMenu::updateMatchSetup() {
  const bool isKnown = currentConfig != nullptr;
  const bool isStandard = isKnown && currentConfig->UseStandardPlayerSetup();
  standardSetupParent->SetActive(isStandard);
  customSetupParent->SetActive(isKnown && !isStandard);
  if (unknownTitleNotice) {
    unknownTitleNotice->SetActive(!isKnown);
  }
  password->SetInteractable(isKnown);
  CreateGameButton->SetInteractable(isKnown);
  // Runs before the early return, so the options of the previous title also disappear when the new
  // one is unknown.
  clearCustomOptions();
  if (!isKnown) return;

  showArt();
  showButtons();
  keepChoicesWithinLimits();
  if (!isStandard) {
    renderCustomOptions();
  }
  // Up from the top row of the settings leads to Create above them, not across the page to the arrow; Left
  // from one with nothing beside it leads to the choice of title rather than up to the arrow, and Right from
  // the title into the settings.
  using hfi::core::input::AdvancedSelectableNavigation;
  const SceneObject& setup = isStandard ? *standardSetupParent : *customSetupParent;
  // Collected only after the custom options have been rendered, since controls created later would
  // miss the navigation set up below. Inactive ones are included.
  const auto settings = setup.GetComponentsInChildren<runtime::Selectable>(Inactive::Include);
  const auto page = GetComponentInChildren<hfi::core::input::WayBackNavigation>(Inactive::Include);
  hfi::core::input::LeadUpTo(settings, {CreateGameButton});
  for (const Ref<runtime::Selectable>& setting : settings) {
    auto& left = setting->sceneObject().GetOrAddComponent<AdvancedSelectableNavigation>().NavigateLeft;
    // The way back is looked up on the page and may be absent, in which case a null target stands
    // here.
    left.Replaced = {page ? page->wayBack : nullptr};
    left.Replacements = {gameDropdown};
    left.TargetsBeyondTheSearch = {gameDropdown};
  }
  for (const Ref<runtime::Selectable>& title :
       {gameDropdown.As<runtime::Selectable>(), password.As<runtime::Selectable>()}) {
    title->sceneObject().GetOrAddComponent<AdvancedSelectableNavigation>().NavigateRight.TargetSelectables =
        settings;
  }
}

void LodgeCreateGameMenu::showArt() {
  const auto& assets = *Finder::FindOrThrow<catalog::GameboxAssetsProvider>().assets;
  header->SetSprite(runtime::Resources::FindSprite(assets.GetCreateGameHeaderArt(currentConfig->Client())));
  logo->SetSprite(runtime::Resources::FindSprite(assets.GetLogoArt(currentConfig->Client())));
}

// A button appears only if the title's limit reaches its number. With at most 3 humans and 1
// computer, the buttons for two and three humans and for zero and one computers are shown. The
// type buttons and the password depend on the title alone, whichever setup it uses; hiding the
// password also keeps its text out of the request.
void LodgeCreateGameMenu::showButtons() {
  const bool isStandard = currentConfig->UseStandardPlayerSetup();
  TwoPlayersButton->sceneObject().SetActive(isStandard);
  ThreePlayersButton->sceneObject().SetActive(isStandard && currentConfig->MaxHumanPlayers() > 2);
  FourPlayersButton->sceneObject().SetActive(isStandard && currentConfig->MaxHumanPlayers() > 3);
  ZeroAIPlayersButton->sceneObject().SetActive(isStandard);
  OneAIPlayersButton->sceneObject().SetActive(isStandard && currentConfig->MaxAIPlayers() > 0);
  TwoAIPlayersButton->sceneObject().SetActive(isStandard && currentConfig->MaxAIPlayers() > 1);
  CasualButton->sceneObject().SetActive(currentConfig->IsGameModeAllowed(GameMode::Casual));
  LiveButton->sceneObject().SetActive(currentConfig->IsGameModeAllowed(GameMode::Live));
  password->sceneObject().SetActive(currentConfig->AllowPasswordGame());

  // A note explains a choice, and a title may leave none: then it stands beside a single, fixed button.
  const auto showNote = [](const Ref<SceneObject>& note, bool isChoice) {
    if (note) note->SetActive(isChoice);
  };
  showNote(humansNote, currentConfig->MaxHumanPlayers() > 2);
  showNote(computersNote, currentConfig->MaxAIPlayers() > 0);
  showNote(typeNote, currentConfig->IsGameModeAllowed(GameMode::Casual) &&
                         currentConfig->IsGameModeAllowed(GameMode::Live));
}

// Counts are only ever lowered, so a total of at most four seats stays within four. With 4 humans
// chosen and a limit of 2, the count becomes 2; a lower limit still leaves 2, the smallest number
// that has a button. Titles with custom options are skipped, as their requests do not use these
// values.
void LodgeCreateGameMenu::keepChoicesWithinLimits() {
  if (!currentConfig || !currentConfig->UseStandardPlayerSetup()) return;
  numberOfPlayers = std::min(numberOfPlayers, std::max(currentConfig->MaxHumanPlayers(), 2));
  numberOfAIPlayers = std::min(numberOfAIPlayers, std::max(currentConfig->MaxAIPlayers(), 0));
  SetButtonsForSelectedNumberOfPlayers();

  // The type is forced only when one of the two is ruled out; if both are allowed, the player's
  // choice stands.
  if (!currentConfig->IsGameModeAllowed(GameMode::Casual)) {
    setMatchType(lobby::kLive);
  } else if (!currentConfig->IsGameModeAllowed(GameMode::Live)) {
    setMatchType(lobby::kCasual);
  }
}

// The lists hold references to the renderers, so they are emptied before the controls are
// destroyed; filterChoices then cannot reach a control that is gone.
void LodgeCreateGameMenu::clearCustomOptions() {
  stringCustomChoices.clear();
  multiStringCustomChoices.clear();
  for (const Ref<SceneObject>& column : {customLeftColumnParent, customRightColumnParent}) {
    for (const Ref<SceneObject>& control : column->Children()) {
      // It would otherwise stand among its successors until the end of the frame.
      control->SetActive(false);
      Destroy(control);
    }
  }
}

// Within a column, toggles come first, then single choices, then multiple choices, because each
// kind is instantiated in its own pass. Hidden options get no control but still take part in
// updateMatchMessage, which goes through all options of the configuration.
void LodgeCreateGameMenu::renderCustomOptions() {
  for (const auto& option : currentConfig->CreateToggles()) {
    if (!toggleTemplate || option->Option->IsHidden) continue;
    auto& renderer = Instantiate(*toggleTemplate, columnOf(*option));
    renderer.sceneObject().SetName(option->Option->Key);
    renderer.Render(option->Option);
    renderer.Toggle().onValueChanged.AddListener(this, &LodgeCreateGameMenu::Event_ToggleValueChanged);
  }
  for (const auto& option : currentConfig->CreateCustomChoices()) {
    if (!stringCustomChoiceTemplate || option->Option->IsHidden) continue;
    auto& renderer = Instantiate(*stringCustomChoiceTemplate, columnOf(*option));
    renderer.sceneObject().SetName(option->Option->Key);
    renderer.Render(option->Option);
    // The listener holds its own shared pointer to the option, so the option outlives the list
    // returned by CreateCustomChoices. It is passed on so that filtering can leave out the
    // dropdown that has just changed.
    renderer.Dropdown().onValueChanged.AddListener(this,
                                                   [this, option] { Event_DropdownValueChanged(*option); });
    stringCustomChoices.emplace_back(option, renderer);
  }
  for (const auto& option : currentConfig->CreateMultiChoices()) {
    if (!stringMultiChoiceTemplate || option->Option->IsHidden) continue;
    auto& renderer = Instantiate(*stringMultiChoiceTemplate, columnOf(*option));
    renderer.sceneObject().SetName(option->Option->Key);
    multiStringCustomChoices.emplace_back(option, renderer);
    renderer.Render(option->Option);
  }
}

const Ref<SceneObject>& LodgeCreateGameMenu::columnOf(const CreateMatchOption& option) const {
  return option.Column == data::configs::LayoutColumn::Left ? customLeftColumnParent
                                                            : customRightColumnParent;
}

// The draft is filled from all options before any choice is filtered. The option passed as the
// exception is recognised by address, and null matches none, so a changed toggle filters every
// listed choice.
void LodgeCreateGameMenu::filterChoices(const CreateMatchOption* except) {
  const auto draft = newRequest();
  draft->game = lobby::ClientCode(currentConfig->Client());
  updateMatchMessage(*draft);

  const auto filter = [&](const auto& rendered) {
    for (const auto& [option, renderer] : rendered) {
      if (option.get() == except) continue;
      option->FilterOptions(*draft);
      // The renderer is refreshed only after its option has been filtered, so that it shows the
      // new selection of choices.
      renderer->UpdateOptions();
    }
  };
  filter(stringCustomChoices);
  filter(multiStringCustomChoices);
}

}  // namespace ldg::ui::menus
