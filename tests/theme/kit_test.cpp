/*
 * Builds controls, frames and lists through the kit on an empty canvas, works them with simulated
 * input and checks what a player would see, hear or be able to reach. Handlers report to a small
 * recording component, so a test can count calls and their values. Frames are run between a change
 * and its check, since layout, looks and transitions settle over frames. Positions are compared in
 * screen pixels, with y growing upwards.
 */
#include "engine/animation/animation_signal.h"
#include "foundation/commands/command_executor.h"
#include "kit_test_base.h"
#include "runtime/audio/audio_controller.h"
#include "runtime/audio/standard_sounds.h"
#include "runtime/scene/templates.h"
#include "runtime/ui/canvas_group.h"

namespace theme {
namespace {

using ::testing::ElementsAre;

// Stands in for a screen's own component: handlers are bound to its method, and the references let
// a test reach the parts of one particular row. It sits on the row itself, so a copy of the row
// carries its own recorder.
struct Recorder : Component {
  void Note(int value) { notes.push_back(value); }

  std::vector<int> notes;
  Ref<runtime::Label> label;
  Ref<SceneObject> marker;
};

SceneObject& BuildRow(SceneObject& parent) {
  const ButtonWidget row = Box(parent).RowButton();
  auto& view = row.Add<Recorder>();
  // The animator has to be there before the text and the pip are told to follow the "Selected"
  // flag, as following a flag without one throws.
  row.Animated();
  row.OnClick(view, &Recorder::Note, 7);
  view.label = row.Text("generic.yes").TintedWhen("Selected", Tone::Accent);
  view.marker = row.Pip().ShownWhen("Selected");
  return row;
}

// The contrast ratio of WCAG: each channel is made linear, the channels are weighted into a
// luminance, and the lighter is divided by the darker. Taking the larger of the two quotients
// makes the order of the colours irrelevant. White on black gives 1.05 / 0.05 = 21.
float ContrastOf(Color first, Color second) {
  const auto luminance = [](Color color) {
    const auto linear = [](float channel) {
      return channel <= 0.04045F ? channel / 12.92F : std::pow((channel + 0.055F) / 1.055F, 2.4F);
    };
    // The 0.05 that the formula adds to both luminances is already included here, so the results
    // can be divided directly.
    return 0.2126F * linear(color.r) + 0.7152F * linear(color.g) + 0.0722F * linear(color.b) + 0.05F;
  };
  return std::max(luminance(first) / luminance(second), luminance(second) / luminance(first));
}

TEST(PaletteTest, TextIsReadableOnEverySurface) {
  for (const Palette* palette : {&kLodge, &kZephyr, &kBarrow, &kBarrowAdrift, &kBarrowCrypts, &kTamarind}) {
    for (const Color surface : {palette->ground, palette->panel}) {
      for (const Color ink : {palette->text, palette->muted, palette->accent, palette->good, palette->bad}) {
        // 4.5 is the WCAG level AA minimum for text of normal size.
        EXPECT_GE(ContrastOf(ink, surface), 4.5F);
      }
    }
    // Of the inks, just the muted one is measured on the raised surface.
    EXPECT_GE(ContrastOf(palette->muted, palette->raised), 4.5F);
  }
}

TEST_F(KitTest, InstancesOfATemplateTakeTheirPlacesPaletteAndActAlone) {
  const Box list = canvas.Column().InPalette(kZephyr);
  Recorder& first = *Instantiate(runtime::TemplateOf(BuildRow), list).GetComponent<Recorder>();
  Recorder& second = *Instantiate(runtime::TemplateOf(BuildRow), list).GetComponent<Recorder>();
  // The flag is set on one copy alone. If the copies shared an animator, a label or a handler with
  // each other or with the template, the first row would change too, or the click would be noted
  // in the wrong recorder.
  second.GetComponent<runtime::Animator>()->SetBool("Selected", true);
  RunFrames(2);
  Click(second);

  EXPECT_EQ(first.label->Text(), "Yes");
  EXPECT_EQ(first.label->GetColor(), kZephyr.text);
  EXPECT_EQ(first.GetComponent<runtime::Image>()->GetColor(), kZephyr.panel);
  EXPECT_FALSE(first.marker->ActiveSelf());
  EXPECT_TRUE(first.notes.empty());
  EXPECT_EQ(second.label->GetColor(), kZephyr.accent);
  EXPECT_TRUE(second.marker->ActiveSelf());
  EXPECT_THAT(second.notes, ElementsAre(7));
}

TEST_F(KitTest, AColourSetByCodeSurvivesBeingHidden) {
  const TextWidget text = canvas.Text();
  text->SetColor(Color::Hex(0x123456));
  // Hiding the text and making it active again must not bring the palette's colour back over the
  // one set by code.
  text.Hidden().Object().SetActive(true);
  EXPECT_EQ(text->GetColor(), Color::Hex(0x123456));
}

TEST_F(KitTest, FollowingAFlagWithoutAnAnimatorIsRefused) {
  EXPECT_THROW(canvas.Text().ShownWhen("Open"), InvalidOperationException);
}

TEST_F(KitTest, AControlLooksDifferentInEveryState) {
  const ToggleWidget pill = canvas.Row().Pill("generic.ok");
  std::set<std::array<float, 4>> looks;
  const auto noteLook = [&] {
    RunFrames(2);
    const Color fill = pill->targetGraphic->GetColor();
    // The fill's alpha is multiplied by that of the groups around it, so a state shown by fading
    // the whole control counts as a different look even where the fill stays the same.
    looks.insert({fill.r, fill.g, fill.b, fill.a * runtime::GroupEffect::On(pill).alpha});
  };

  noteLook();
  Hover(*pill);
  noteLook();
  // The button stays down from here on, so the states pile up: idle, hovered, pressed, pressed and
  // on, then disabled. The set drops equal looks, so five entries mean that no two states look
  // alike.
  runtime::InputFeed::Mouse(runtime::MouseButton::Left, true);
  noteLook();
  pill->SetIsOnWithoutNotify(true);
  noteLook();
  pill.Disabled();
  noteLook();

  EXPECT_EQ(looks.size(), 5U);
}

TEST_F(KitTest, APressIsHeardEvenWhenItHidesItsButtonButNotOnADisabledOne) {
  // Takes the place of the real audio output and notes the name of a clip as it starts, so the
  // test hears without playing.
  struct Ear : runtime::AudioOutput {
    explicit Ear(std::vector<std::string>& heard) : heard(heard) {}
    void Start(int, std::shared_ptr<const runtime::AudioClip> clip, Repeat) override {
      heard.push_back(clip->Name());
    }
    std::vector<std::string>& heard;
  };
  std::vector<std::string> heard;
  runtime::AddStandardSounds(runtime::AudioController::Install(std::make_unique<Ear>(heard)));

  const Box row = canvas.Row();
  const ButtonWidget disabled = row.Secondary("generic.cancel");
  disabled.Disabled();
  const ButtonWidget closing = row.Primary("generic.ok");
  // The handler switches off its own button in the middle of the click, so the sound must not
  // depend on the button still being active afterwards.
  closing.OnClick(*closing, [](runtime::Button& button) { button.sceneObject().SetActive(false); });
  RunFrames(2);

  Click(*disabled);
  EXPECT_TRUE(heard.empty());
  Click(*closing);
  EXPECT_THAT(heard, ElementsAre(runtime::Sounds::kPress));
}

TEST_F(KitTest, ACardIsTickedInFrontOfItsContentExactlyWhileItIsChosen) {
  const Box choices = canvas.Row().Exclusive();
  const ToggleWidget first = choices.CardToggle();
  const ToggleWidget second = choices.CardToggle();
  const ButtonWidget button = canvas.Row().CardButton();
  for (const Box card : {first.Content(), second.Content(), button.Content()}) {
    card.Strong("generic.yes");
  }
  const auto ticked = [](SceneObject& card) {
    const Ref<SceneObject> tick = card.Find("Chosen");
    // The tick has to be the last child, which is drawn over its siblings. It stays in place while
    // unchosen and is just transparent, so its alpha tells whether the card is ticked.
    EXPECT_EQ(tick->SiblingIndex(), card.ChildCount() - 1);
    return tick->GetComponent<runtime::Image>()->GetColor().a > 0;
  };
  RunFrames(2);
  EXPECT_FALSE(ticked(first) || ticked(second) || ticked(button));

  Click(*first);
  Click(*second);
  EXPECT_FALSE(ticked(first));
  EXPECT_TRUE(ticked(second));
  // The ring of the keys ticks nothing.
  Press(KeyCode::LeftArrow);
  ASSERT_TRUE(first->HasFocus());
  EXPECT_FALSE(ticked(first));

  // A card button is ticked while code says that it is the choice.
  ControlLook& look = *button.Object().GetComponent<ControlLook>();
  look.SetChosen(true);
  EXPECT_TRUE(ticked(button));
  look.SetChosen(false);
  EXPECT_FALSE(ticked(button));
}

TEST_F(KitTest, TheWordsBesideAToggleFlipItAndTheRowsOtherControlsKeepTheirOwnPart) {
  const Box page = canvas.Column();
  const Box music = page.Setting("options.music", "generic.yes");
  const ToggleWidget playing = music.Switch();
  const auto volume = music.Slider();
  const Box plain = page.Row();
  const TextWidget words = plain.Text("generic.no");
  const ToggleWidget chosen = plain.Checkbox();
  chosen.Disabled();
  RunFrames(2);
  // The row has a label for its name and one for its value, and a click on either flips the
  // switch: on, then off. The slider is clicked while the switch is off, so a click that leaked
  // through to the row would turn it on.
  const auto labels = music.Object().GetComponentsInChildren<runtime::Label>();

  Click(*labels.at(0));
  EXPECT_TRUE(playing->IsOn());
  Click(*labels.at(1));
  EXPECT_FALSE(playing->IsOn());
  Click(*volume);
  EXPECT_FALSE(playing->IsOn());
  EXPECT_GT(volume->Value(), 0.0F);

  Click(*words);
  EXPECT_FALSE(chosen->IsOn());
  chosen->SetInteractable(true);
  Click(*words);
  EXPECT_TRUE(chosen->IsOn());
}

// A wordless switch at the end of a setting's row keeps no room for words: its track meets the row's edge, as
// the lists and buttons that end the rows above and below it do.
TEST_F(KitTest, AWordlessSwitchEndsItsRowAtItsTrack) {
  const Box page = canvas.Column().Pad(kGap);
  for (const bool afterSlider : {false, true}) {
    const Box row = page.Setting("options.music");
    if (afterSlider) {
      row.Slider();
    }
    const ToggleWidget toggle = row.Switch();
    RunFrames(2);
    // The track is the child named "Mark". Its right edge must meet the row's edge, and the whole
    // toggle must be no wider than it, which leaves no room for absent words.
    const Rect track = runtime::RectTransform::Of(*toggle.Object().Find("Mark"))->ScreenRect();
    EXPECT_NEAR(track.Max().x, row.Rectangle().ScreenRect().Max().x, 0.5F) << afterSlider;
    EXPECT_NEAR(toggle.Rectangle().ScreenRect().width, track.width, 0.5F) << afterSlider;
  }
}

TEST_F(KitTest, AFrameReportsTheEndOfShowingAndOfHiding) {
  SpawnService<hfi::core::commands::CommandExecutor>();
  const Frame frame(canvas, "Frame", Popup("generic.ok"));
  auto& settled = frame.Root().Add<Recorder>();
  auto& signal = frame.Root().Add<hfi::core::animation::AnimationSignal>();
  frame.Transition().onSettled.Bind(settled, &Recorder::Note, 0);
  RunFrames(2);
  EXPECT_TRUE(frame.Animator().IsInState("Hidden"));
  // Starting out hidden is not a transition, so nothing has been reported yet.
  EXPECT_TRUE(settled.notes.empty());

  frame.Animator().SetBool("Visible", true);
  // The wait begins before another frame runs, so the signal cannot pass unnoticed.
  const RoutineHandle waiting = signal.WaitForSignal("Unblock");
  ASSERT_TRUE(RunUntil([&] { return !waiting.IsRunning(); }, 0.5));
  EXPECT_EQ(runtime::GroupEffect::On(frame).alpha, 1);

  frame.Animator().SetBool("Visible", false);
  ASSERT_TRUE(RunUntil([&] { return frame.Animator().IsInState("Hidden"); }, 0.4));
  // One report came from the end of showing and one from the end of hiding. A frame that has gone
  // must also let clicks through to what lies beneath it.
  EXPECT_EQ(settled.notes.size(), 2U);
  EXPECT_FALSE(runtime::GroupEffect::On(frame).blocksRaycasts);
}

TEST_F(KitTest, APopupTooTallForTheScreenKeepsItsButtonsInReach) {
  const Frame body(canvas, "Frame", Popup("generic.ok"));
  // Sixty lines are more than the screen can hold, so the body has to give way for the buttons to
  // stay on the screen. The click lands where the button is drawn, and its lower edge must be
  // above the bottom of the screen.
  for (int line = 0; line < 60; ++line) {
    body.Text("generic.yes");
  }
  auto& clicks = body.Root().Add<Recorder>();
  const ButtonWidget button = body.Buttons().Primary("generic.ok").OnClick(clicks, &Recorder::Note, 1);
  body.Animator().SetBool("Visible", true);
  RunSeconds(0.5);

  Click(*button);

  EXPECT_THAT(clicks.notes, ElementsAre(1));
  EXPECT_GT(button.Rectangle().ScreenRect().y, 0);
}

// On a screen taller than the design, such as a tablet's in portrait, a step's few things stand in the middle
// of the room between the title and the buttons; a long one, and any other page, starts at the top.
TEST_F(KitTest, AStepTooShortForItsPageStandsInTheMiddleOfTheHeight) {
  device->display.width = 1024;
  device->display.height = 1366;
  for (const auto& [style, lines, isCentred] : {std::tuple{StepPage("generic.ok"), 1, true},
                                                {ScrollingPage("generic.ok"), 1, false},
                                                {StepPage("generic.ok"), 80, false}}) {
    SCOPED_TRACE(lines);
    // A canvas of its own for each case keeps the frames before it from mattering, and it is made
    // after the display has its new size.
    const Box own = ScreenCanvas(SceneObject::Create("Scene"), "Canvas");
    const Frame frame(own, "Frame", style);
    const TextWidget first = frame.Text("generic.yes");
    for (int line = 1; line < lines; ++line) {
      frame.Text("generic.yes");
    }
    frame.Buttons().Primary("generic.ok");
    frame.Animator().SetBool("Visible", true);
    RunSeconds(0.5);

    const Rect room =
        runtime::RectTransform::Of(*frame.Object().Parent())->ScreenRect();  // the scroll's viewport
    const Rect text = first.Rectangle().ScreenRect();
    const Rect shown = frame.Rectangle().ScreenRect();
    if (isCentred) {
      EXPECT_NEAR(text.Center().y, room.Center().y, 2);
    } else {
      // The upper edge is Max().y. The frame starts at the top of the viewport and the first line
      // at the top of the frame, so the beginning of a long text can be seen without scrolling.
      EXPECT_NEAR(shown.Max().y, room.Max().y, 2);
      EXPECT_NEAR(text.Max().y, shown.Max().y, 2);
    }
  }
}

TEST_F(KitTest, TheToolsOfEveryKindOfHeaderStandClearOfEachOthersFocusRing) {
  // The ring of the keys lies four units outside its control: it needs twice that to stand clear.
  constexpr float kClearGap = 16;
  for (const FrameStyle& style : {Page("generic.ok"), Popup("generic.ok"), SidePanel("generic.ok")}) {
    const Box own = ScreenCanvas(SceneObject::Create("Scene"), "Canvas");
    const Frame frame(own, "Frame", style);
    const ButtonWidget tool = frame.Header().Secondary("generic.yes");
    const ButtonWidget close = frame.Header().IconButton("close");
    frame.Animator().SetBool("Visible", true);
    RunSeconds(0.5);

    // Pixels in one unit of a layout 1280 units wide. On a canvas 2560 pixels wide this is 2, so a
    // gap of 32 pixels counts as 16 units.
    const float unit = own.Rectangle().ScreenRect().width / 1280;
    const Rect left = tool.Rectangle().ScreenRect();
    EXPECT_GE((close.Rectangle().ScreenRect().x - (left.x + left.width)) / unit, kClearGap)
        << static_cast<int>(style.kind);
  }
}

TEST_F(KitTest, AListExplainsWhyItShowsNoRows) {
  const auto list = canvas.Column().List();
  const auto shown = [&] {
    RunFrames(2);
    std::vector<std::string> texts;
    for (const Ref<runtime::Label>& label : list->GetComponentsInChildren<runtime::Label>()) {
      if (!label->VisibleText().empty()) texts.push_back(label->VisibleText());
    }
    return texts;
  };

  EXPECT_THAT(shown(), ElementsAre("Nothing here yet."));
  list->SetState(ListView::State::Loading);
  EXPECT_THAT(shown(), ElementsAre("Loading…"));
  // A row takes the place of the notice even though the state is still Loading.
  const Ref<SceneObject> row = list.Text("generic.yes");
  EXPECT_THAT(shown(), ElementsAre("Yes"));

  // A failure hides the row that is there and offers the button. The bound handler sets the state
  // back to Ready, which shows the same row again without adding it anew.
  list.OnRetry(*list, &ListView::SetState, ListView::State::Ready)->SetState(ListView::State::Failed);
  EXPECT_THAT(shown(), ElementsAre(testing::HasSubstr("could not"), "Try again"));
  Click(list->retryButton);
  EXPECT_THAT(shown(), ElementsAre("Yes"));
  Destroy(row);
  EXPECT_THAT(shown(), ElementsAre("Nothing here yet."));
}

TEST_F(KitTest, AStepperStopsAtItsLimits) {
  const Box row = canvas.Row();
  auto& changes = row.Add<Recorder>();
  const auto stepper = row.Stepper(1, 3).OnChange(changes, &Recorder::Note);
  RunFrames(2);
  // The count starts at 1, so the third click finds it at its limit of 3 and must raise no change.
  // The way down ends in the same manner at 1.
  for (int click = 0; click < 3; ++click) {
    Click(stepper->increase);
  }

  EXPECT_THAT(changes.notes, ElementsAre(2, 3));
  EXPECT_EQ(stepper->number->Text(), "3");
  EXPECT_FALSE(stepper->increase->Interactable());

  for (int click = 0; click < 3; ++click) {
    Click(stepper->decrease);
  }
  EXPECT_THAT(changes.notes, ElementsAre(2, 3, 2, 1));
  EXPECT_EQ(stepper->number->Text(), "1");
  EXPECT_FALSE(stepper->decrease->Interactable());
}

}  // namespace
}  // namespace theme
