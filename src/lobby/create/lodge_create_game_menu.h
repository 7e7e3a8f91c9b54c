#pragma once

#include "lobby/configs/game_configuration.h"
#include "lobby/create/configure_game_dialog.h"
#include "lobby/options/option_renderers.h"

namespace ldg::ui::menus {

/// The hub's create dialog: a title is chosen, and its configuration says whether the seat buttons or options
/// of its own set the match up.
class LodgeCreateGameMenu : public boardgames::menus::ConfigureGameDialog {
 public:
  using CreateMatchOption = data::configs::CreateMatchOption;

  Routine Show() override;
  void CreateGame() override;

  void Event_OnGameChanged(int index);
  /// These two filter the choices again, but for the one that has changed.
  void Event_ToggleValueChanged() { filterChoices(nullptr); }
  void Event_DropdownValueChanged(const CreateMatchOption& changed) { filterChoices(&changed); }

  Ref<runtime::Dropdown> gameDropdown;
  Ref<SceneObject> standardSetupParent;
  Ref<SceneObject> customSetupParent;
  /// Said in place of the settings of a title that has no match configuration. May be missing.
  Ref<SceneObject> unknownTitleNotice;
  Ref<SceneObject> customLeftColumnParent;
  Ref<SceneObject> customRightColumnParent;
  /// Options of a kind without a template are not shown.
  Ref<match::MatchConfigToggleRenderer> toggleTemplate;
  Ref<match::MatchConfigStringChoiceRenderer> stringCustomChoiceTemplate;
  Ref<match::MatchConfigMultiStringChoiceRenderer> stringMultiChoiceTemplate;
  Ref<runtime::Image> header;
  Ref<runtime::Image> logo;
  /// The notes under the names of the seats and the pace; each may be missing.
  Ref<SceneObject> humansNote;
  Ref<SceneObject> computersNote;
  Ref<SceneObject> typeNote;

 private:
  template <class Renderer>
  using Rendered = std::vector<std::pair<std::shared_ptr<CreateMatchOption>, Ref<Renderer>>>;

  void updateMatchMessage(CreateLobbyGame& message) override;
  bool canMakeCasualMatch() override;
  bool wouldBeCasual() const;

  void fillTitles();
  std::shared_ptr<data::configs::GameConfiguration> getConfigFromIndex(int index) const;
  void updateMatchSetup();
  void showArt();
  void showButtons();
  void keepChoicesWithinLimits();

  void clearCustomOptions();
  void renderCustomOptions();
  const Ref<SceneObject>& columnOf(const CreateMatchOption& option) const;
  void filterChoices(const CreateMatchOption* except);

  std::shared_ptr<data::configs::GameConfiguration> currentConfig;
  /// The client code behind each position of the dropdown.
  std::vector<std::string> dropdownClientMap;
  Rendered<match::MatchConfigStringChoiceRenderer> stringCustomChoices;
  Rendered<match::MatchConfigMultiStringChoiceRenderer> multiStringCustomChoices;
};

}  // namespace ldg::ui::menus
