/*
 * Builds the tutorial offer and the language row of an options menu, and enters them for preview
 * beside the status signs and the broadcast dialogs. Each registration pairs a name with a
 * function that builds its screen on the canvas it is given. The previews call the same builders
 * as the app and add only sample texts or a frame.
 */
#include "shell/screens/startup_screens.h"

#include "runtime/assets/resources.h"
#include "shell/screens/broadcast_screens.h"
#include "shell/screens/preview.h"
#include "shell/screens/status_signs.h"
#include "shell/status/spinner.h"
#include "shell/status/status_icons.h"
#include "theme/screen_registry.h"

namespace shell {

using namespace theme;

namespace {

void RegisterStatusSigns() {
  using namespace qiv::src::menus;
  // The signs are built hidden, so a preview sets the flag that their animations watch.
  const auto show = [](runtime::Animator& sign) { sign.SetBool("Visible", true); };
  Screens::Register("shell/BlockingSpinner", [=](Box canvas) {
    show(*BuildStatusSigns(canvas).GetComponent<QivSpinner>()->Animator);
  });
  Screens::Register("shell/StatusIcons", [=](Box canvas) {
    // The blocking spinner stays hidden here, as it has a preview of its own.
    const SceneObject& signs = BuildStatusSigns(canvas);
    show(*signs.GetComponent<QivSpinner>()->NonBlockingAnimator);
    show(*signs.GetComponent<DiskAccessIcon>()->Animator);
    show(*signs.GetComponent<ConnectivityIcon>()->Animator);
  });
}

void RegisterBroadcastScreens() {
  Screens::Register("shell/MessageOfTheDay", [](Box canvas) {
    AddPreviewServices(*canvas.Object().Parent());
    BuildMessageOfTheDay(canvas).Configure(
        {.MessageMap = {{"en_US",
                         "The lobby closes for an hour on Tuesday morning. Your matches will wait."}},
         .Urgency = "info"});
  });
  Screens::Register("shell/NewsOfTheDay", [](Box canvas) {
    AddPreviewServices(*canvas.Object().Parent());
    BuildBroadcastPanel(BuildNewsOfTheDay(canvas).prefabContainer->sceneObject(),
                        {.title = "A new season on the Corsair Tides",
                         .text = "Three more harbours are open, and the leaderboards start afresh.",
                         .url = "https://lodge.example/news"},
                        runtime::Resources::LoadSprite("art/titles/pomelo/key"));
  });
}

}  // namespace

// Kept out of the header's template, so one body serves every `Offer` derived from
// `PromptForTutorialMenu`. The cancel role goes to "later" and not to "never", so that backing out
// does not refuse the lessons for good.
void FillTutorialOffer(PromptForTutorialMenu& dialog, const ScreenBody& body) {
  body.Text("tutorialprompt.body");
  body.Buttons().Quiet("tutorialprompt.never").OnClick(dialog, &PromptForTutorialMenu::Never);
  body.CancelButton("tutorialprompt.later").OnClick(dialog, &PromptForTutorialMenu::NotRightNow);
  // Not on the first button, where a press at once would refuse the lessons for good.
  body.StartAt(body.Buttons().Primary("tutorialprompt.yes").OnClick(dialog, &PromptForTutorialMenu::Yes));
}

// The names are made in the order of `locales`, and the chooser gets that same list: the third
// entry of the dropdown stands for `locales[2]`. Sorting or filtering one without the other would
// switch to the wrong language.
ChangeLocale& BuildLanguageSetting(Box parent) {
  const std::vector<TextLocalization::Locale> locales = ChangeLocale::TranslatedLocales();
  std::vector<std::string> names;
  for (const TextLocalization::Locale locale : locales) {
    names.push_back("language." + ToString(locale));
  }

  const Box row = parent.Setting("language.title");
  const auto dropdown = row.Dropdown(names).Named("Language").Width(220);
  auto& chooser = dropdown.Add<ChangeLocale>();
  chooser.supportedLocales = locales;
  // Picking an entry only notes the choice; the switch waits for the button below.
  dropdown.OnChange(chooser, &ChangeLocale::SetLocaleToConfirm);
  chooser.confirmButton =
      row.Secondary("language.apply").OnClick(chooser, &ChangeLocale::ConfirmLocaleChange);
  return chooser;
}

void RegisterStartupScreens() {
  RegisterStatusSigns();
  RegisterBroadcastScreens();
  Screens::Register("shell/TutorialOffer", [](Box canvas) { BuildTutorialOffer(canvas); });
  // The row is meant to sit inside an options menu, so the preview has to supply a frame.
  Screens::Register("shell/Language",
                    [](Box canvas) { BuildLanguageSetting(Frame(canvas, "Options", Popup({}, 600))); });
}

}  // namespace shell
