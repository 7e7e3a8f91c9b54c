/*
 * Checks small components that views hang on their objects: one that passes texts of the form
 * key:parameter on to animators, one that shifts a button's content while it is pressed, and one
 * that keeps an object only on its own platform. These are built bare under Screen(), with no view
 * around them, and are mostly set up while their object is switched off, so that their fields are
 * in place when it wakes. The last test instead starts a game for one and looks at the step that
 * lays out the threat.
 */
#include "companions/barrow/views/view_helpers.h"

#include "barrow_test.h"
#include "companions/barrow/views/solo.h"
#include "engine/screen/platform_util.h"
#include "runtime/animation/animator.h"
#include "runtime/ui/rect_transform.h"

namespace barrow {
namespace {

using Helpers = BarrowTest;
using runtime::Animator;

/// An animator with a trigger and a flag, on an object that starts switched off.
Animator& MakeAnimated(SceneObject& parent, const std::string& name) {
  SceneObject& object = parent.CreateChild<runtime::RectTransform>(name);
  auto& animator = object.AddComponent<Animator>();
  animator.EditController()
      .Declare("Go", runtime::ParameterType::Trigger)
      .Declare("Lit", runtime::ParameterType::Bool);
  // Off at first, so that a test can see a trigger switch it on.
  object.SetActive(false);
  return animator;
}

TEST_F(Helpers, SubAnimatorTriggersFindTheirAnimatorByKeyAndRefuseTextsOfAnotherShape) {
  // Authored while asleep, as a template is.
  SceneObject& holder = Screen().sceneObject().CreateChild<runtime::RectTransform>("Holder");
  holder.SetActive(false);
  Animator& authored = MakeAnimated(holder, "Authored");
  Animator& later = MakeAnimated(holder, "Later");
  auto& triggers = holder.AddComponent<SubAnimatorTrigger>();
  // The key "empty" is known but has no animator, which is a different failure from an unknown
  // key. The second animator is left out here and added below, once the component is awake.
  triggers.controllers = {{"figure", authored}, {"empty", {}}};
  holder.SetActive(true);
  triggers.SetAnimatorForKey("lamp", later);

  // The part before the colon finds the animator, the part after it names the trigger.
  triggers.SetTriggerForAnimator("figure:Go");
  EXPECT_FALSE(authored.sceneObject().ActiveSelf());  // Not until the end of the frame.
  RunFrames();
  EXPECT_TRUE(authored.sceneObject().ActiveSelf());
  triggers.SetBoolForAnimatorToTrue("lamp:Lit");
  EXPECT_TRUE(later.GetBool("Lit"));
  triggers.SetBoolForAnimatorToFalse("lamp:Lit");
  EXPECT_FALSE(later.GetBool("Lit"));

  // Too few parts, too many parts, and a key without an animator; each complaint repeats the whole
  // text.
  const std::pair<std::string, std::string> refused[] = {{"figure", "Invalid str:figure"},
                                                         {"figure:Go:again", "Invalid str:figure:Go:again"},
                                                         {"empty:Go", "No animator found for:empty:Go"}};
  for (const auto& [text, complaint] : refused) {
    triggers.SetTriggerForAnimator(text);
    // Taking the errors also empties the log, so that each text is counted from none.
    const std::vector<std::string> errors = log.TakeErrors();
    ASSERT_EQ(errors.size(), 1U) << text;
    EXPECT_THAT(errors.front(), testing::HasSubstr(complaint));
  }
  // An unknown key, this time by way of a flag: this complaint names the parameter alone.
  triggers.SetBoolForAnimatorToTrue("ghost:Lit");
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("no animator for token:Lit")));
}

TEST_F(Helpers, APressNudgesItsTargetAndTheReleaseTakesItBack) {
  SceneObject& button = Screen().sceneObject().CreateChild<runtime::RectTransform>("Button");
  SceneObject& inside = button.CreateChild<runtime::RectTransform>("Inside");
  auto& nudge = button.AddComponent<OffsetTransformButtonFX>();
  // The target is the child, so the button itself stays where it is under the pointer.
  nudge.target = *runtime::RectTransform::Of(inside);
  runtime::PointerEventData press;
  nudge.OnPointerDown(press);
  // The target started at zero, so its position is now the offset itself.
  EXPECT_EQ(nudge.target->AnchoredPosition(), nudge.offset);
  nudge.OnPointerUp(press);
  nudge.OnPointerUp(press);  // A second release moves nothing.
  // Had the second release been taken off as well, the target would stand at minus the offset.
  EXPECT_EQ(nudge.target->AnchoredPosition(), Vector2());
}

TEST_F(Helpers, APlatformsOwnObjectStaysOnlyOnThatPlatform) {
  namespace platform = hfi::core::platformdependent;
  const platform::Platform running = platform::PlatformUtil::CurrentPlatform();
  // Whatever the test runs on, this differs from it: a phone, or a tablet when the phone is the
  // one running.
  const platform::Platform other = running == platform::QivPlatformUtil::PHONE
                                       ? platform::QivPlatformUtil::TABLET
                                       : platform::QivPlatformUtil::PHONE;
  const std::pair<platform::Platform, bool> cases[] = {{running, true}, {other, false}};
  for (const auto& [wanted, kept] : cases) {
    SceneObject& object = Screen().sceneObject().CreateChild<runtime::RectTransform>("Hint");
    object.SetActive(false);
    // The platform has to be set before the object is switched on, for it is then that the
    // component decides whether the object stays.
    object.AddComponent<ShowOnPlatform>().platform = wanted;
    object.SetActive(true);
    EXPECT_EQ(object.ActiveSelf(), kept) << wanted;
  }
}

TEST_F(Helpers, ARedPlayersThreatIsBlueAndTheBlueFigureStepsIn) {
  for (const char* colour : {"red", "green"}) {
    const auto& pieces = Data().Content().pieces;
    // The game keeps a pointer to the piece, so it is taken from the content's own list and not
    // from a copy.
    const auto piece = std::ranges::find(pieces, std::string(colour), &PlayerPieceData::key);
    Data().startNewGame({{true, &*piece, Data().unnamedPlayer}});
    Data().InitializeSoloEncounter(Data().selectedExpansion->soloEncounters.front());
    Screen().Show<SoloGameplay>(Screen().gameplaySoloName)->displayThreatSetupView(nullptr);
    RunSeconds(1);
    const ThreatSetupView& step = Shown<ThreatSetupView>();
    const bool red = std::string(colour) == "red";
    EXPECT_TRUE(Shows(red ? "use the Blue cubes" : "use the Red cubes")) << colour;
    // It is the figures' parents that are switched, so a figure's own flag would not tell which
    // one shows.
    EXPECT_EQ(step.blueFigure->sceneObject().Parent()->ActiveSelf(), red) << colour;
    EXPECT_EQ(step.redFigure->sceneObject().Parent()->ActiveSelf(), !red) << colour;
    // The next colour starts from no game at all.
    Data().clearGameInProgress();
  }
}

}  // namespace
}  // namespace barrow
