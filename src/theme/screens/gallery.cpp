/*
 * Builds sample screens that put the kit's widgets to use, and registers them by name. The gallery
 * is one frame whose animator holds the number of the page in view: pages show themselves when it
 * equals theirs, and the tabs below set it. A popup frame shares the canvas and is opened from the
 * rows of the list page. The popup and a long scrolling page are also registered as screens of
 * their own.
 */
#include "theme/screens/gallery.h"

#include <array>

#include "input/context/context_creators.h"
#include "theme/kit.h"
#include "theme/screen_registry.h"

namespace theme {
namespace {

using hfi::core::input::context::CreateHeirarchicalInputContext;
using runtime::Animator;

constexpr float kBarHeight = 64;

// One row of sample data for tiles, match rows and the long page. `alias` is the folder of its
// art, and `seatsTaken` is out of the four seats that `BuildMatchRow` draws.
struct SampleTitle {
  const char* alias;
  const char* name;
  const char* host;
  int seatsTaken;
};

// `ArtOf("tundra", "icon")` gives "art/titles/tundra/icon".
std::string ArtOf(const std::string& alias, const char* kind) { return "art/titles/" + alias + '/' + kind; }

// The hosts include accented Latin, Cyrillic and Chinese letters and one name with tags in it.
// `BuildMatchRow` passes them as `Literal`, since they are no text keys.
constexpr std::array<SampleTitle, 6> kTitles{{{"tundra", "Azimuth", "Wren", 2},
                                              {"cobalt", "Cascade", "Zoë Åkerström", 1},
                                              {"pomelo", "Corsair Tides", "Мирослава", 3},
                                              {"mosaic", "Gobbet", "棋盘旅人", 1},
                                              {"willow", "Halcyon", "<b>Pike</b>", 2},
                                              {"harbor", "Hollow Trick", "Alder", 3}}};

void Open(Animator& frame) {
  // `Close` leaves its object active, and a popup is switched off once settled, so opening has to
  // switch it on again.
  frame.sceneObject().SetActive(true);
  frame.SetBool("Visible", true);
}

void Close(Animator& frame) { frame.SetBool("Visible", false); }

Frame BuildPopup(Box canvas) {
  const Frame body(canvas, "Popup", Popup("kit.gallery.popup.title"));
  body.Root().Hidden();
  // The object goes only after the closing transition has settled. Reading "Visible" at that
  // moment, and not when closing began, keeps a popup that was reopened meanwhile.
  body.Transition().onSettled.Bind(
      body.Animator(), [](Animator& frame) { frame.sceneObject().SetActive(frame.GetBool("Visible")); });
  auto& context = body.Root().Add<CreateHeirarchicalInputContext>();
  // The cancel action, the back button and both buttons below lead to the same `Close`, so every
  // way out plays the transition.
  context.inputActions.emplace_back("Cancel").Action->Bind(body.Animator(), Close);
  body.BackButton().OnClick(body.Animator(), Close);
  body.Text("kit.gallery.popup.body").Tinted(Tone::Muted);
  body.Labelled("kit.gallery.password").PasswordField("kit.gallery.password.hint");
  body.Buttons().Secondary("generic.cancel").OnClick(body.Animator(), Close);
  body.Buttons().Primary("kit.gallery.join").OnClick(body.Animator(), Close);
  return body;
}

void BuildControls(Box page) {
  const Box panes = page.Panes(kGap);

  const Box buttons = panes.Card().Grow();
  buttons.Heading("kit.gallery.buttons");
  buttons.Primary("kit.gallery.primary").WithIcon("add");
  buttons.Secondary("kit.gallery.secondary");
  buttons.Secondary("kit.gallery.disabled").Disabled();
  const Box pair = buttons.Row();
  pair.Quiet("kit.gallery.quiet").Grow();
  pair.Danger("kit.gallery.danger").Grow();
  const Box icons = buttons.Row();
  icons.IconButton("settings");
  icons.IconButton("notifications").Pip();
  icons.Spacer();
  icons.Badge(Literal("3"));
  icons.Badge("kit.gallery.badge", Tone::Good);
  icons.Spinner(28);
  buttons.Progress(0.6F);

  const Box choices = panes.Card().Grow().Gap(kSmallGap);
  choices.Heading("kit.gallery.choices");
  choices.Checkbox("kit.gallery.checkbox").On();
  choices.Switch("kit.gallery.switch").On();
  const Box pace = choices.Row().Exclusive();
  pace.Radio("kit.gallery.live").On();
  pace.Radio("kit.gallery.casual");
  choices.Divider();
  // The value must lie within the stepper's range, or it would be clamped: 4 fits 2 to 6.
  choices.Setting("kit.gallery.players").Stepper(2, 6)->SetValue(4);
  choices.Setting("kit.gallery.music").Slider()->SetValue(0.7F);
  choices.Setting("kit.gallery.pace")
      .Dropdown({"kit.gallery.live", "kit.gallery.casual", "kit.gallery.solo"});

  const Box fields = panes.Card().Grow();
  fields.Heading("kit.gallery.fields");
  fields.Labelled("kit.gallery.name").Field("kit.gallery.name.hint");
  fields.Labelled("kit.gallery.score").NumberField("kit.gallery.score.hint", 0, 999);
  fields.Labelled("kit.gallery.password").PasswordField("kit.gallery.password.hint")->SetText("lanterns");
  fields.Labelled("kit.gallery.note").TextArea("kit.gallery.note.hint", 4);

  const Box type = page.Card().Gap(4);
  type.Heading("kit.gallery.type");
  type.Text("kit.gallery.markup");
  type.Caption("kit.gallery.scripts");
}

// `popup` is captured by the row's button, so its frame has to be built before the lists.
void BuildMatchRow(Box list, const SampleTitle& title, Animator& popup) {
  const Box row = list.CardRow().Pad(10);
  row.Picture(ArtOf(title.alias, "icon")).Size(52, 52).Rounded(kControlRadius);
  const Box names = row.Column(0).Grow();
  names.Strong(Literal(title.host)).OneLine();
  names.Caption(Literal(title.name)).OneLine();
  const Box seats = row.Row(6);
  for (int seat = 0; seat < 4; ++seat) {
    // With 2 seats taken, seats 0 and 1 are filled and 2 and 3 are muted outlines. Filled seats
    // get a clear outline and free ones a clear fill.
    const bool isTaken = seat < title.seatsTaken;
    seats.Shape(isTaken ? Tone::Good : kClear, kRound).Size(14, 14).Outlined(isTaken ? kClear : Tone::Muted);
  }
  row.Secondary("kit.gallery.join").OnClick(popup, Open);
}

void BuildLists(Box page, Animator& popup) {
  const Box tiles = page.Grid({172, 132}, 12).Exclusive();
  for (const SampleTitle& title : kTitles) {
    const ToggleWidget tile = tiles.CardToggle().Pad(6).Gap(4);
    tile.Picture(ArtOf(title.alias, "key")).Rounded(kControlRadius).Grow();
    tile.Heading(Literal(title.name)).Pad(6, 2).OneLine();
  }

  const Box panes = page.Panes();
  const auto matches = panes.List().Grow(1.6F).Height(380);
  for (const SampleTitle& title : kTitles) {
    BuildMatchRow(matches, title, popup);
  }

  const Box card = panes.Card().Grow();
  const Box states = card.Row().Exclusive();
  const auto list = card.List({.empty = "kit.gallery.empty", .emptyIcon = "casino"});
  // In an exclusive row, choosing one pill also switches another off. Ignoring that second change
  // keeps it from setting the state of the pill that was left.
  const auto show = [](ListView& view, ListView::State state, bool isOn) {
    if (isOn) view.SetState(state);
  };
  // Switched on before its listener is bound, so nothing is set here; the list starts as `Ready`
  // anyway.
  states.Pill("kit.gallery.state.empty").On().OnChange(*list, show, ListView::State::Ready);
  states.Pill("kit.gallery.state.loading").OnChange(*list, show, ListView::State::Loading);
  states.Pill("kit.gallery.state.failed").OnChange(*list, show, ListView::State::Failed);
  // Retrying leaves the failed state, which brings the viewport back, and while the list has no
  // rows the loading notice takes the place of the failure.
  list.OnRetry(*list, &ListView::SetState, ListView::State::Loading);
}

void BuildPalettes(Box page) {
  struct Companion {
    const char* alias;
    const char* name;
    // A reference, so that each card gets the lasting constant. A copy would end with the loop,
    // while `PaletteScope` keeps a pointer to its palette.
    const Palette& palette;
  };
  const Box cards = page.Grid({212, 400});
  for (const auto& [alias, name, palette] :
       {Companion{"zephyr", "Zephyr", kZephyr}, Companion{"barrow", "Barrow", kBarrow},
        Companion{"barrowadrift", "Barrow Adrift", kBarrowAdrift},
        Companion{"barrowcrypts", "Barrow Crypts", kBarrowCrypts}, Companion{"tmd", "Tamarind", kTamarind}}) {
    // Each card has a palette of its own, so the same widgets show five sets of colours side by
    // side.
    const Box card = cards.Card().InPalette(palette).Pad(12).Gap(kSmallGap);
    card.Picture(ArtOf(alias, "key")).Rounded(kControlRadius).Grow();
    card.Heading(Literal(name));
    card.Switch("kit.gallery.narrator").On();
    card.Stepper(1, 4)->SetValue(2);
    card.Secondary("kit.gallery.rules");
    card.Primary("kit.gallery.play").Large();
  }
}

// `firstPage` is 0 to 3 and matches the order of the tabs. No page is numbered 0, so with 0 none
// of the three is shown.
void BuildGalleryAt(Box canvas, int firstPage) {
  const Frame gallery(canvas, "Gallery", Bare());
  gallery.Root().Add<CreateHeirarchicalInputContext>();
  Animator& pages = gallery.Animator();
  Open(pages);
  pages.SetInteger("Page", firstPage);
  // Built after the gallery's frame, because the preview shows the first frame it finds on the
  // canvas, and before the lists, whose rows open it.
  const Frame popup = BuildPopup(canvas);

  const Box screen = gallery.Column(0);
  const Box stage = screen.Stack().Grow();
  // The outer column fills the stage and is what appears and disappears; the caller gets the
  // content of the scroll area inside it. The number must agree with a tab's place in the bar.
  const auto addPage = [&](int number, const char* title) {
    const Box page =
        stage.Column().Backed(Tone::Ground).Pad(kPageMargin, 0).ShownWhen(Equals("Page", number));
    const auto body = page.Scroll().Pad(0, kWideGap);
    body.Title(title);
    return body.Content();
  };
  BuildControls(addPage(1, "kit.gallery.controls"));
  BuildLists(addPage(2, "kit.gallery.lists"), popup.Animator());
  BuildPalettes(addPage(3, "kit.gallery.palettes"));

  screen.Divider();
  const Box bar = screen.Row().Height(kBarHeight).Pad(kPageMargin, 0).Backed(Tone::Ground).Exclusive();
  bar.Heading("kit.gallery.title").Grow();
  // Counts the tabs from 0, so the second one, for the controls, selects page 1.
  int number = 0;
  for (const char* name :
       {"kit.gallery.shelf", "kit.gallery.controls", "kit.gallery.lists", "kit.gallery.palettes"}) {
    // `number` is captured by value before it is raised below. By reference, the tabs would share
    // a local variable that is gone when they are clicked. Switching off is ignored, since the tab
    // that comes on sets the page.
    const ToggleWidget tab = bar.Tab(name).OnChange(pages, [number](Animator& animator, bool isOn) {
      if (isOn) animator.SetInteger("Page", number);
    });
    // Marks the tab of the first page without raising its listener, as "Page" has been set
    // already. The comparison uses the number before it is raised.
    tab->SetIsOnWithoutNotify(number++ == firstPage);
  }
  bar.Spacer();
}

void BuildLongPage(Box canvas) {
  const Frame body(canvas, "Page", ScrollingPage("kit.gallery.choices"));
  body.BackButton();
  body.Lead("kit.gallery.popup.body");
  body.Exclusive();
  // The same sample titles as rows, with the seats taken as a large figure, give the page enough
  // length to scroll on a small view.
  for (const SampleTitle& title : kTitles) {
    const ToggleWidget row = body.RowToggle();
    row.Art(ArtOf(title.alias, "logo")).Size(64, 64);
    row.Heading(Literal(title.name)).Grow();
    row.Display(Literal(std::to_string(title.seatsTaken)));
  }
  body.Buttons().Primary("kit.gallery.play").Large();
}

}  // namespace

void BuildGallery(Box canvas) { BuildGalleryAt(canvas, 0); }

void RegisterGalleryScreens() {
  Screens::Register("theme/Controls", [](Box canvas) { BuildGalleryAt(canvas, 1); });
  Screens::Register("theme/Lists", [](Box canvas) { BuildGalleryAt(canvas, 2); });
  Screens::Register("theme/Palettes", [](Box canvas) { BuildGalleryAt(canvas, 3); });
  // The frame that `BuildPopup` returns is dropped here. It was built hidden, and the preview
  // switches it on.
  Screens::Register("theme/Popup", BuildPopup);
  Screens::Register("theme/ScrollingPage", BuildLongPage);
}

}  // namespace theme
