/*
 * Builds the options menu as a side panel with a row of tabs and a scrolling area that holds one
 * page for each. The Add functions lay out the pages, leave the controls that the menu needs in
 * its fields and wire the buttons to its methods. BuildOptionsMenu runs them first and links the
 * keyboard navigation last, since the links are drawn between controls that must already exist. A
 * tab and its page are tied by name, and the preview routines at the end find tabs by the same
 * names.
 */
#include "hub/screens/options.h"

#include "engine/screen/platform_util.h"
#include "hub/options/lodge_options_menu.h"
#include "hub/screens/display_settings.h"
#include "hub/screens/previews.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "online/account/login_form.h"
#include "runtime/device/application.h"
#include "shell/app/app_components.h"
#include "shell/screens/kit.h"
#include "shell/screens/rules.h"
#include "shell/screens/startup_screens.h"
#include "shell/screens/tooltip.h"
#include "storage/settings/prefs.h"
#include "theme/screen_registry.h"

namespace hub {

namespace {

using namespace theme;
using Menu = ldg::menus::LodgeOptionsMenuRenderer;
using hfi::core::input::AdvancedSelectableNavigation;
using qiv::src::match::behaviours::renderers::dialogs::OptionsMenuButton;

constexpr float kPanelWidth = 620;
constexpr float kSliderWidth = 220;
constexpr int kLongestFeedback = 4000;

/// A tab, and the page that it shows.
Box AddPage(Box tabs, Box pages, const char* name, const Words& title) {
  // BuildOptionsMenu looks the page up by this name: the tab "General" belongs to "GeneralPage".
  const Box page = pages.Column(kSmallGap).Named(std::string(name) + "Page");
  const ToggleWidget tab = tabs.Tab(title).Named(name).OnChange(page.Object(), &SceneObject::SetActive);
  // On the first call no tab of the group is on, so this one is switched on and its page stays
  // visible. Each later call finds an active tab and returns its page hidden.
  if (tab->Group()->ActiveToggle()) return page.Hidden();
  tab.On();
  return page;
}

void AddSound(Box page, Menu& menu) {
  const Box music = page.Setting("options.music").Named("Music");
  menu.MusicMuted = music.Switch().Named("Switch").OnChange(menu, &Menu::MusicValueChanged);
  menu.musicVolumeSlider = music.Slider().Width(kSliderWidth).OnChange(menu, &Menu::MusicVolumeChanged);

  const Box sounds = page.Setting("options.sounds").Named("Sounds");
  menu.SoundsMuted = sounds.Switch().Named("Switch").OnChange(menu, &Menu::SoundValueChanged);
  menu.soundVolumeSlider = sounds.Slider().Width(kSliderWidth).OnChange(menu, &Menu::SoundVolumeChanged);
}

/// A phone's or a tablet's screen is the device's own, whether the system is one or a window is laid out as
/// one: a size or a window chosen there would change nothing, or lose the device's shape.
bool ChoosesItsScreen() {
  using namespace hfi::core::platformdependent;
  const Platform platform = PlatformUtil::CurrentPlatform();
  return !runtime::Application::IsMobilePlatform() && platform != QivPlatformUtil::PHONE &&
         platform != QivPlatformUtil::TABLET;
}

void AddGeneral(Box page, Menu& menu) {
  AddSound(page, menu);
  page.Divider();
  BuildQualitySetting(page);
  if (ChoosesItsScreen()) {
    BuildScreenSettings(page);
  }
  page.Divider();
  shell::BuildLanguageSetting(page);
}

// The button leads to a confirmation, so a single press does not sign the player out.
void AskToSignOut(Menu& menu) { menu.Goto<qiv::src::menus::LogOutConfirmation>(); }

// Builds both states of the page, the guest's card and the member's column, and hands them to the
// menu in two lists. Neither is hidden here: the choice between them is the menu's.
void AddAccount(Box page, Menu& menu) {
  const Box guest = page.Card().Pad(kWideGap).Gap(kGap).Centered();
  guest.Icon("account_circle", 56).Tinted(Tone::Muted);
  guest.Text("options.account.guest").Tinted(Tone::Muted);
  guest.Primary("options.account.signin").OnClick(menu, &Menu::LogIn);
  menu.offlineOnly = {guest};

  const Box member = page.Column(kSmallGap);
  const Box who = member.CardRow();
  who.Icon("account_circle", 32).Tinted(Tone::Accent);
  // The label gets no text here. It takes the spare width of the row, which keeps the button at
  // the right edge.
  menu.username = who.Strong().OneLine().Grow();
  who.Secondary("options.account.signout").OnClick(menu, AskToSignOut);
  member.Setting("options.account.password")
      .Secondary("options.account.password.button")
      .OnClick(menu, &Menu::ShowChangePassword);
  member.Setting("options.account.other")
      .Secondary("options.account.other.button")
      .OnClick(menu, &Menu::ChangeUser);
  member.Divider();
  member.Setting("deleteaccount.title", "deleteaccount.note")
      .Danger("deleteaccount.button")
      .OnClick(menu, &Menu::DeleteAccount);
  menu.onlineOnly = {member};
}

void AddFeedback(Box page, Menu& menu) {
  menu.feedbackTypeDropdown = page.Dropdown({"feedback.type.feedback", "feedback.type.report"}).Named("Kind");
  menu.reportHint =
      page.Caption("feedback.report.hint").Tinted(Tone::Muted).Named("ReportHint").Hidden().Object();
  menu.input = page.TextArea("feedback.text.hint", 5).Named("Message");
  menu.input->characterLimit = kLongestFeedback;
  menu.email = page.Field("feedback.email.hint").Named("Address");

  const Box footer = page.Row().Align(Anchor::MiddleRight);
  // The footer's right alignment holds the send button in place while the warning is hidden. Once
  // shown, the warning fills the space to the button's left.
  const Box warning = footer.Row().Grow().Hidden();
  warning.Icon("error_outline", 20).Tinted(Tone::Bad);
  warning.Caption("feedback.email.invalid").Grow();
  menu.invalidEmailIcon = warning;
  menu.submit = footer.Primary("feedback.send").OnClick(menu, &Menu::SendFeedback);
}

void AddAbout(Box page, Menu& menu) {
  const Box card = page.Card().Centered();
  card.Heading("hub.name").FontSize(28);
  card.Caption().Tinted(Tone::Muted).Add<VersionNumberText>();
  page.Setting("options.guide").Secondary("options.guide.button").OnClick(menu, &Menu::OpenRules);
  page.Setting("options.terms").Secondary("options.terms.button").OnClick(menu, &Menu::OpenEula);
  // Only the system counts here, unlike in ChoosesItsScreen: a desktop window laid out as a phone
  // can still be quit.
  if (!runtime::Application::IsMobilePlatform()) {
    page.Setting("options.quit").Secondary("options.quit.button").OnClick(menu, &Menu::QuitGame);
  }
}

void BuildOptionsMenu(SceneObject& canvas) {
  auto [menu, body] = shell::Dialog<Menu>(canvas, SidePanel("options.title", kPanelWidth));
  const Ref<runtime::Selectable> close = body.BackButton().OnClick(menu, &Menu::Hide);
  // Exclusive puts the tabs in one group, which AddPage asks for its active tab and ShowPage
  // searches.
  const Box tabs = body.Row(0).Named("Tabs").Exclusive();
  const Box pages = body.Scroll().Grow().Content();
  // The order of these calls is the order of the tabs, and the first page added is the one left
  // visible.
  AddGeneral(AddPage(tabs, pages, "General", "options.tab.general"), menu);
  AddAccount(AddPage(tabs, pages, "Account", "options.tab.account"), menu);
  AddFeedback(AddPage(tabs, pages, "Feedback", "options.tab.feedback"), menu);
  AddAbout(AddPage(tabs, pages, "About", "options.tab.about"), menu);

  // Down from a tab leads to the first control of the page shown, the first live one of all the pages',
  // rather than to whichever lies nearest below in a column of settings that keeps its controls at the right.
  // Up from the top of the page leads back to its own tab, rather than to whichever tab lies above.
  const auto controls = pages.Object().GetComponentsInChildren<runtime::Selectable>(Inactive::Include);
  // All pages but the first are hidden by now, so the searches here include inactive objects.
  // Otherwise the list would lack the controls of the hidden pages.
  hfi::core::input::Selectables allTabs;
  for (const auto& tab : tabs.Object().GetComponentsInChildren<runtime::Toggle>(Inactive::Include)) {
    tab->sceneObject().GetOrAddComponent<AdvancedSelectableNavigation>().NavigateDown.TargetSelectables =
        controls;
    allTabs.push_back(tab);
  }
  // Where the search from lower down still finds a tab, as from the language at the foot of the page, Up
  // leads to the lowest setting above instead. Left and Right stay on the page, where they slanted up to a
  // tab or to the cross.
  hfi::core::input::Selectables aside = allTabs;
  // The cross joins this copy only, because allTabs also drives the loop below and the rule for
  // Up.
  aside.push_back(close);
  for (const auto& tab : allTabs) {
    const Ref<SceneObject> page = pages.Object().Find(tab->sceneObject().Name() + "Page");
    // Climbs to the direct child of the page that holds the control, so the switch and the slider
    // of the music setting give the same row. The control must lie beneath the page, or the climb
    // never meets it.
    const auto rowOf = [&](const Ref<runtime::Selectable>& control) {
      Ref<SceneObject> row = &control->sceneObject();
      while (row->Parent() != page)
        row = row->Parent();
      return row;
    };
    // Collects the controls already visited on this page, which are those that come before the
    // current one.
    hfi::core::input::Selectables above;
    for (const auto& control : page->GetComponentsInChildren<runtime::Selectable>(Inactive::Include)) {
      auto& navigation = control->sceneObject().GetOrAddComponent<AdvancedSelectableNavigation>();
      // The replacement is the control itself, so a sideways step that would land on a tab or the
      // cross leaves the focus where it is.
      for (auto* sideways : {&navigation.NavigateLeft, &navigation.NavigateRight}) {
        sideways->Replaced = aside;
        sideways->Replacements = {control};
      }
      auto& up = navigation.NavigateUp;
      up.Replaced = allTabs;
      up.Replacements.clear();
      // Nearest first, without the control's own row. For the sounds slider this gives the music
      // slider, then the music switch; the tab, added last, is the final resort.
      std::ranges::copy_if(above | std::views::reverse, std::back_inserter(up.Replacements),
                           [&](const auto& higher) { return rowOf(higher) != rowOf(control); });
      up.Replacements.push_back(tab);
      above.push_back(control);
    }
  }
}

// The name is taken by value because the routine is suspended several times and must not depend on
// the caller's string.
Routine ShowPage(std::string name) {
  co_yield WaitForShelves();
  const Ref<Menu> menu = Finder::FindOrThrow<Menu>();
  co_yield menu->Show();
  // Searching inside the toggle group leaves out the switches on the pages. A name that no tab
  // bears changes nothing.
  for (const auto& tab :
       menu->GetComponentInChildren<runtime::ToggleGroup>()->GetComponentsInChildren<runtime::Toggle>()) {
    if (tab->sceneObject().Name() == name) {
      tab->SetIsOn(true);
    }
  }
  co_yield WaitForSecondsRealtime(kShowSeconds);
}

Routine ShowMembersAccount() {
  co_yield WaitForShelves();
  // Both values must be in place before ShowPage opens the menu. They are set without a save, to
  // keep the sample member out of the stored settings.
  Prefs().RememberAutoLogin.SetWithoutSave(true);
  Prefs().RememberedScreenname.SetWithoutSave("Rook");
  co_yield ShowPage("Account");
}

}  // namespace

void AddOptions(const HubScene& hub) {
  BuildOptionsMenu(hub.popups);
  shell::BuildLodgeGuide(hub.popups);

  const ButtonWidget gear = hub.bar.icons.IconButton("settings").Named("Options");
  gear.OnClick(gear.Add<OptionsMenuButton>(), &OptionsMenuButton::OpenOptions);
  shell::AddTooltip(gear, "options.title");
}

void RegisterOptionsScreens() {
  for (const std::string page : {"General", "Account", "Feedback", "About"}) {
    // The closure holds its own copy, as it can run after the loop has ended. "General" is
    // registered as "hub/OptionsGeneral", and each name must match one given to AddPage.
    Screens::RegisterInApp("hub/Options" + page, [page] { return ShowPage(page); });
  }
  Screens::RegisterInApp("hub/OptionsSignedIn", ShowMembersAccount);
}

}  // namespace hub
