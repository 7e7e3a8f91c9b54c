/*
 * Builds the front menus, from the main game selection down to the solo, pass-and-play and
 * campaign dialogs. Each function creates a dialog, lays out cards or controls, binds clicks to
 * the menu component and fills in that component's fields. AddEntry and BuildSubmenu hold the
 * layout that several menus share. Moving on to another screen is left to the menu classes, while
 * small handlers here copy choices into them or save them. Campaign rows are only prepared as a
 * template, for other code to copy.
 */
#include "online/screens/menus.h"

#include "online/leaderboards/leaderboard_dialog.h"
#include "online/menus/auto_scroll_on_select.h"
#include "runtime/scene/templates.h"
#include "runtime/ui/canvas_group.h"
#include "shell/screens/kit.h"
#include "storage/settings/prefs.h"

namespace online {
namespace {

using namespace theme;
using namespace qiv::src::menus;
using boardgames::ui::SinglePlayerCampaignButton;

constexpr Vector2 kEntrySize{300, 92};
// Sets both the highest player count on offer and the number of name fields, so the two cannot
// drift apart.
constexpr int kMostPassAndPlayers = 4;
constexpr int kLongestName = 24;

/// A card that leads somewhere. Its explanation has the key with ".note" added.
ButtonWidget AddEntry(Box grid, std::string_view icon, const std::string& key) {
  // One key does three jobs: "gameselect.solo" names the object, gives the title, and with its
  // suffix finds the explanation. A new entry therefore needs two texts.
  const ButtonWidget entry = grid.RowButton().Named(key).Gap(kGap);
  entry.Icon(icon, 32).Tinted(Tone::Accent);
  const Box words = entry.Column(2).Grow();
  words.Strong(Key(key));
  words.Caption(Key(key + ".note")).MaxLines(2);
  return entry;
}

/// A page of entries that has a way back.
template <class Menu>
std::pair<Menu&, Box> BuildSubmenu(SceneObject& canvas, const Words& title) {
  // Menu must have a `GoBack` method. The caller gets the grid and not the whole body, so its
  // entries land below the title and the back button.
  auto [menu, body] = shell::Dialog<Menu>(canvas, ScrollingPage(title));
  body.BackButton().OnClick(menu, &Menu::GoBack);
  return {menu, body.Grid(kEntrySize)};
}

SceneObject& BuildCampaignButton(SceneObject& parent) {
  const ButtonWidget row = Box(parent).RowButton().Named("Scenario").Gap(kGap);
  // The row needs an animator, because the "Completed" and "InProgress" conditions below depend on
  // its values.
  row.Animated();
  auto& button = row.Add<SinglePlayerCampaignButton>();
  row.Add<QivContinueAutoScrollOnSelect>();
  row.OnClick(button, &SinglePlayerCampaignButton::GotoScenario);
  // The two icons have opposite conditions, so a row shows either the flag or the check mark.
  row.Icon("flag").Tinted(Tone::Accent).HiddenWhen("Completed");
  row.Icon("check_circle").Tinted(Tone::Good).ShownWhen("Completed");
  button.text = row.Strong().OneLine().Grow();
  row.Badge("campaign.inprogress").ShownWhen("InProgress");
  return row;
}

/// Shows the remembered difficulty whenever the choice comes into view.
class DifficultyChoice : public Component {
 public:
  // A toggle's position counts as its difficulty level, so toggles must be added in level order,
  // starting with level 0.
  std::vector<Ref<runtime::Toggle>> levels;

 private:
  // With a remembered level of 1 the second toggle goes on and the others go off. While `levels`
  // is still empty, as it is right after the component is added, the loop does nothing.
  void OnEnable() override {
    for (int level = 0; level < std::ssize(levels); ++level) {
      // Setting the toggle without notice keeps its change handler from running, which would save
      // the level again just because the choice came into view.
      levels[level]->SetIsOnWithoutNotify(level == Prefs().SoloAILevel.Get());
    }
  }
};

// Reads every name field, including those beyond the chosen number of players. GoToGame is not
// given the names, so they have to be saved before it is called.
void StartPassAndPlay(PassAndPlayNameDialog& dialog) {
  std::vector<std::string> names;
  for (const auto& field : dialog.names) {
    names.push_back(field->Text());
  }
  PassAndPlayNameDialog::SaveUsernamesForSlot(names);
  dialog.GoToGame();
}

}  // namespace

void BuildGameSelectMenu(SceneObject& canvas) {
  using Menu = GameSelectMenu;
  auto [menu, body] = shell::Dialog<Menu>(canvas, ScrollingPage("gameselect.title"));
  const Box player = body.Header().Row();
  player.Icon("person").Tinted(Tone::Muted);
  // The menu gets the row with icon and text as `username`, and the text alone as `usernameField`.
  // It can thus treat the whole row apart from the words in it.
  menu.username = player;
  menu.usernameField = player.Text().Tinted(Tone::Muted).OneLine();

  const Box entries = body.Grid(kEntrySize);
  // One group over the whole grid lets the menu dim or block all the entries together.
  menu.buttonsCanvasGroup = entries.Add<runtime::CanvasGroup>();
  AddEntry(entries, "play_arrow", "gameselect.continue").OnClick(menu, &Menu::ContinueGame);
  AddEntry(entries, "public", "gameselect.multiplayer").OnClick(menu, &Menu::OpenOnlineGameSelect);
  AddEntry(entries, "computer", "gameselect.solo").OnClick(menu, &Menu::OpenOfflineGameSelect);
  AddEntry(entries, "flag", "gameselect.campaign").OnClick(menu, &Menu::OpenCampaignList);
  AddEntry(entries, "stars", "gameselect.challenges").OnClick(menu, &Menu::OpenChallenges);
  AddEntry(entries, "equalizer", "gameselect.leaderboards").OnClick(menu, &Menu::OpenLeaderboards);
  AddEntry(entries, "group", "gameselect.friends").OnClick(menu, &Menu::OpenFriendsList);
  AddEntry(entries, "import_contacts", "gameselect.rules").OnClick(menu, &Menu::OpenRules);
}

// Offers just the solo game and the rules. As a front page it has no back button.
void BuildDemoMenu(SceneObject& canvas) {
  using Menu = GameSelectMenuDemo;
  auto [menu, body] = shell::Dialog<Menu>(canvas, ScrollingPage("gameselect.demo.title"));
  body.Text("gameselect.demo.body").Tinted(Tone::Muted);
  const Box entries = body.Grid(kEntrySize);
  AddEntry(entries, "computer", "gameselect.solo").OnClick(menu, &Menu::OpenOfflineGameSelect);
  AddEntry(entries, "import_contacts", "gameselect.rules").OnClick(menu, &Menu::OpenRules);
}

void BuildMultiplayerGameSelect(SceneObject& canvas) {
  using Menu = MultiplayerGameSelect;
  // The title reuses the key of the entry in BuildGameSelectMenu that stands for multiplayer
  // games.
  auto [menu, entries] = BuildSubmenu<Menu>(canvas, "gameselect.multiplayer");
  AddEntry(entries, "public", "gameselect.lobby").OnClick(menu, &Menu::PlayRankedMatch);
  AddEntry(entries, "group", "gameselect.friendmatch").OnClick(menu, &Menu::CreateFriendMatch);
  AddEntry(entries, "play_arrow", "gameselect.continue").OnClick(menu, &Menu::ContinueOnlineMatch);
  AddEntry(entries, "tablet", "gameselect.passandplay").OnClick(menu, &Menu::PlayPassAndPlayMatch);
}

void BuildRankingsMenu(SceneObject& canvas) {
  using Menu = qiv::leaderboards::RankingsMenu;
  auto [menu, entries] = BuildSubmenu<Menu>(canvas, "gameselect.rankings");
  AddEntry(entries, "stars", "gameselect.challenges").OnClick(menu, &Menu::GoToChallenges);
  AddEntry(entries, "equalizer", "gameselect.leaderboards").OnClick(menu, &Menu::GoToLeaderboards);
}

void BuildSoloGameTypeMenu(SceneObject& canvas) {
  using Menu = SoloGameTypeSelectMenu;
  auto [menu, entries] = BuildSubmenu<Menu>(canvas, "gameselect.alone");
  // Goto takes its destination as a template argument, so a lambda names it here where other
  // entries bind a method of the menu.
  AddEntry(entries, "flag", "gameselect.campaign").OnClick(menu, [](Menu& from) {
    from.Goto<SinglePlayerCampaignMenu>();
  });
  AddEntry(entries, "computer", "gameselect.solo").OnClick(menu, [](Menu& from) {
    from.Goto<SoloGameOpponentSelectMenu>();
  });
}

void BuildSoloOpponentMenu(SceneObject& canvas) {
  using Menu = SoloGameOpponentSelectMenu;
  auto [menu, body] = shell::Dialog<Menu>(canvas, Popup("gameselect.solo"));
  // Allows one to three opponents. Each change is copied into the menu, where `Play` can find it.
  body.Setting("solooptions.opponents").Stepper(1, 3).OnChange(menu, [](Menu& solo, int count) {
    solo.numberOfAIPlayers = count;
  });

  // In an exclusive row, switching one pill on switches the others off.
  const Box levels = body.Labelled("solooptions.difficulty").Row().Exclusive();
  auto& choice = levels.Add<DifficultyChoice>();
  for (const int level : Menu::difficulties) {
    const auto choose = [level](Menu& solo, bool isOn) {
      // A new choice reports two changes, one pill going off and another going on. Only the second
      // may save, or the level just left could overwrite the new one.
      if (!isOn) return;
      solo.SaveAILevel(level);
    };
    // The order in which the pills are added is the order DifficultyChoice relies on to match them
    // with levels.
    choice.levels.push_back(
        levels.Pill(Key("solooptions.difficulty." + std::to_string(level))).OnChange(menu, choose));
  }
  body.CancelButton().OnClick(menu, &Menu::GoBack);
  body.Buttons().Primary("solooptions.start").OnClick(menu, &Menu::Play);
}

void BuildPassAndPlayNames(SceneObject& canvas) {
  using Names = PassAndPlayNameDialog;
  auto [dialog, body] = shell::Dialog<Names>(canvas, Popup("gameselect.passandplay", kWidePopup));
  const Box counts = body.Setting("multiplayer.passandplay.count").Row().Exclusive();
  // Offers two, three and four players.
  for (int count = 2; count <= kMostPassAndPlayers; ++count) {
    const ToggleWidget pill = counts.Pill(Literal(std::to_string(count)));
    // The event expects the toggle and not a number. The handler keeps its own reference, because
    // `pill` is gone after this pass of the loop.
    pill.OnChange(dialog, [toggle = Ref(*pill)](Names& names, bool isOn) {
      if (!isOn) return;
      names.Event_NumPlayersChanged(toggle);
    });
    // Pairing each count with its toggle lets the dialog get from one to the other.
    dialog.playerCountToggles.push_back({count, pill});
  }

  const Box fields = body.Grid({280, 76});
  // All four fields are built whatever the count. `selectables` and `names` grow in step, so index
  // 0 in both belongs to player 1, whose label key ends in "player1".
  for (int player = 1; player <= kMostPassAndPlayers; ++player) {
    const Box slot = fields.Labelled(Key("multiplayer.passandplay.player" + std::to_string(player)));
    const auto field = slot.Field("multiplayer.passandplay.name");
    field->characterLimit = kLongestName;
    dialog.selectables.push_back(slot);
    dialog.names.push_back(field);
  }
  body.CancelButton().OnClick(dialog, &Names::GoBack);
  body.Buttons().Primary("solooptions.start").OnClick(dialog, StartPassAndPlay);
}

void BuildGamesListError(SceneObject& canvas) {
  // The popup is created without a title. The dialog receives the label and a default key, so it
  // can set the title itself.
  auto [dialog, body] = shell::Dialog<GamesListErrorDialog>(canvas, Popup());
  dialog.defaultTitleKey = "dialog.error.title";
  dialog.title = body.TitleLabel();
  dialog.message = body.Text().Named("Message");
  dialog.gameList = body.Card().Strong().Named("Games");
  body.PressedByBackKey(body.Buttons().Primary("generic.ok")).OnClick(dialog, &GamesListErrorDialog::Ok);
}

void BuildCampaignMenu(SceneObject& canvas, std::vector<int> scenarios) {
  auto [menu, body] = shell::Dialog<SinglePlayerCampaignMenu>(canvas, Page("gameselect.campaign"));
  body.BackButton().OnClick(menu, &SinglePlayerCampaignMenu::GoBack);
  const auto list = body.List({.empty = "campaign.none", .emptyIcon = "flag"});
  menu.scrollRect = list;
  menu.buttonContainer = list.Content();
  // No rows are made here. The menu gets a template, a container and the scenario numbers, and one
  // button per number can be made from these.
  menu.buttonTemplate = runtime::TemplateOf(BuildCampaignButton).GetComponent<SinglePlayerCampaignButton>();
  menu.scenarioKeys = std::move(scenarios);
}

}  // namespace online
