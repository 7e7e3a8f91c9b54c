/*
 * Checks components that choose values, templates, events or visibility by the kind of device,
 * here an Android phone. They are configured before they wake, because they make their choice on
 * waking or soon after. Where a choice has no entry for the phone, the tablet's entry usually
 * stands in, and the cases cover both that fallback and its absence. Frames are run where an
 * effect, such as a destruction, comes later than the call.
 */
#include "engine/platform/adjusters.h"
#include "engine/platform/instantiators.h"
#include "engine/platform/platform_switches.h"
#include "runtime/scene/templates.h"
#include "runtime/ui/label.h"
#include "runtime/ui/layout/grid_layout_group.h"
#include "runtime/ui/layout/layout_element.h"
#include "runtime/ui/layout/linear_layout_group.h"
#include "runtime/ui/rect_transform.h"
#include "support/runtime_test.h"

namespace {

using namespace hfi::core::platformdependent;
using runtime::RectTransform;

constexpr Platform kTablet = QivPlatformUtil::TABLET;
constexpr Platform kPhone = QivPlatformUtil::PHONE;
constexpr Platform kDesktop = QivPlatformUtil::DESKTOP;

/// Runs on a phone.
class PlatformDependentTest : public RuntimeTest {
 protected:
  // The device is set before a test builds anything, since components read it when they wake.
  PlatformDependentTest() { device->PlayPhone(); }

  /// A T that is configured before it wakes.
  template <class T>
  static T& Build(const std::function<void(T&)>& configure) {
    Ref<T> component;
    // Nothing wakes until the outer function returns, so configure can still fill the fields that
    // the component acts on.
    Assemble([&] {
      component = SceneObject::Create<RectTransform>("Host").AddComponent<T>();
      configure(*component);
    });
    return *component;
  }

  static SceneObject& Template(const std::string& name) {
    return runtime::MakeTemplate(
        [&](SceneObject& parent) -> SceneObject& { return parent.CreateChild<RectTransform>(name); });
  }

  /// Checks that the values differ from a new component's, and are shown once they have been applied.
  template <class Edited, class Adjustment>
  static Edited& Apply(const Adjustment& adjustment) {
    auto& edited = SceneObject::Create<RectTransform>("Edited").GetOrAddComponent<Edited>();
    // Without this check an adjustment that changes nothing could pass the one below.
    EXPECT_FALSE(adjustment.Approximately(edited));
    adjustment.ApplyAdjustment(edited.sceneObject());
    EXPECT_TRUE(adjustment.Approximately(edited));
    return edited;
  }
};

TEST_F(PlatformDependentTest, AnAdjusterTakesTheDevicesValuesOrElseTheTablets) {
  const auto adjustedX = [](const std::vector<Platform>& platforms) {
    return Build<PlatformDependentRectAdjuster>([&](auto& adjuster) {
             // Entries are numbered from 1 in the order given, so the resulting x tells which one
             // was applied; 0 means none was.
             float x = 0;
             for (const Platform platform : platforms) {
               adjuster.Adjustments.Add(platform, {.position = {++x, 0}});
             }
           })
        .GetComponent<RectTransform>()
        ->AnchoredPosition()
        .x;
  };
  EXPECT_EQ(adjustedX({kTablet, kPhone}), 2);
  // There is no entry for the phone, so the tablet's, the second, is used. Desktop values are no
  // substitute, as the next case shows.
  EXPECT_EQ(adjustedX({kDesktop, kTablet}), 2);
  EXPECT_EQ(adjustedX({kDesktop}), 0);
  // A second Add for the same platform leaves the first entry in place, whereas building from a
  // list with repeats throws.
  EXPECT_EQ(adjustedX({kPhone, kPhone}), 1);
  EXPECT_THROW((PerPlatform<int>{{kPhone, 1}, {kPhone, 2}, {kPhone, 3}}), ArgumentException);
}

TEST_F(PlatformDependentTest, EachAdjustmentReachesItsComponent) {
  Apply<RectTransform>(PlatformDependentRectAdjustment{{1, 2}, {3, 4}, {0, 0.5F}, {1, 1}, {0, 1}, {2, 2, 2}});
  Apply<runtime::VerticalLayoutGroup>(PlatformDependentLayoutAdjustment{8, {1, 2, 3, 4}});
  Apply<runtime::GridLayoutGroup>(PlatformDependentGridLayoutAdjustment{{40, 50}, {1, 2}, {1, 2, 3, 4}});
  // Apply would not notice two fields exchanged in both writing and comparing, so the preferred
  // height is read from the component itself.
  EXPECT_EQ(Apply<runtime::LayoutElement>(PlatformDependentLayoutElementAdjustment{true, 1, 2, 3, 4, 5, 6})
                .Height()
                .preferred,
            4);
  // The last four numbers are left, top, right and bottom, which is not the order of the fields in
  // RectOffset.
  EXPECT_EQ(
      Apply<runtime::RichLabel>(PlatformDependentRichTextAdjustment{31, true, 9, 31, 1, 2, 3, 4}).Margins(),
      (runtime::RectOffset{.left = 1, .right = 3, .top = 2, .bottom = 4}));

  auto& label = Apply<runtime::PlainLabel>(
      PlatformDependentTextAdjustment{.fontSize = 31, .alignment = runtime::TextAnchor::LowerRight});
  // This adjustment names no alignment, so the one set before must survive.
  PlatformDependentTextAdjustment{.fontSize = 12}.ApplyAdjustment(label.sceneObject());
  EXPECT_EQ(label.FontSize(), 12);
  EXPECT_EQ(label.Alignment(), runtime::TextAnchor::LowerRight);
}

TEST_F(PlatformDependentTest, AnInstantiatorHoldsOnePlacedCopy) {
  auto& instantiator = Build<PlatformDependentRectInstantiator>([](auto& built) {
    // An earlier child shows that the copy is placed in front of it and that existing children are
    // left alone.
    built.sceneObject().CreateChild("Older");
    PlatformDependentRectTemplate narrow(Template("Narrow"), false, 0);
    narrow.offsetMin = {10, 20};
    built.Templates = {{kTablet, {Template("Wide")}}, {kPhone, narrow}};
    built.createImmediately = true;
  });
  const Ref<RectTransform> first = instantiator.Instantiate<RectTransform>();
  // The older child and one copy: creating on waking and then asking again does not make a second.
  EXPECT_EQ(instantiator.sceneObject().ChildCount(), 2);
  EXPECT_THAT(instantiator.sceneObject().Child(0).Name(), testing::StartsWith("Narrow"));
  // The offset moves the lower left corner inwards by 10 and 20, which leaves 90 by 80 of the
  // host's 100 by 100.
  EXPECT_EQ(first->Size(), Vector2(90, 80));

  instantiator.DestroyInstance();
  // A new copy is made at once, even though the old one may not be gone until a frame has run.
  EXPECT_NE(instantiator.Instantiate<RectTransform>(), first);
  RunFrames();
  // A Ref turns false when its object has been destroyed.
  EXPECT_FALSE(first);
}

TEST_F(PlatformDependentTest, MissingTemplatesAreReported) {
  auto& instantiator = Spawn<PlatformDependentTransformInstantiator>();
  instantiator.Templates = {{kDesktop, {Template("Large")}}};
  // Neither the phone nor the tablet has a template here, and the desktop's does not stand in.
  EXPECT_THROW(instantiator.Instantiate(), KeyNotFoundException);

  // The phone's entry is empty, so the tablet's is used; of its two entries the last one, B,
  // counts.
  OnDemandPlatformTemplate onDemand{{{kTablet, Template("A")}, {kPhone, nullptr}, {kTablet, Template("B")}}};
  EXPECT_EQ(onDemand.GetTemplate<RectTransform>()->sceneObject().Name(), "B");
  onDemand.entries.push_back({kTablet, nullptr});
  // The last tablet entry is now empty, and the lookup does not go back to B. It logs one error
  // and returns nothing, where the instantiator above throws.
  EXPECT_FALSE(onDemand.GetTemplate());
  EXPECT_EQ(log.TakeErrors().size(), 1);
}

TEST_F(PlatformDependentTest, OnlyOnePlatformsEventFires) {
  const auto fire = [](const std::vector<Platform>& platforms, bool allowFallback) {
    std::vector<Platform> fired;
    Build<PlatformEventsOnCreate>([&](auto& events) {
      events.allowFallbackToDefault = allowFallback;
      for (const Platform platform : platforms) {
        events.platformEvents.push_back({platform});
        // The platform is captured by value because the loop variable is gone when the event
        // fires; the list outlives the firing, which happens inside Build.
        events.platformEvents.back().PlatformEvent.AddListener(
            &events, [&fired, platform] { fired.push_back(platform); });
      }
    });
    return fired;
  };
  EXPECT_THAT(fire({kTablet, kPhone}, true), testing::ElementsAre(kPhone));
  EXPECT_THAT(fire({kDesktop, kTablet}, true), testing::ElementsAre(kTablet));
  // With the fallback switched off the tablet's event stays silent on a phone.
  EXPECT_THAT(fire({kTablet}, false), testing::IsEmpty());
}

TEST_F(PlatformDependentTest, TogglesAndRemoversGoByDeviceClassOrSystem) {
  for (const bool onThisOne : {true, false}) {
    SCOPED_TRACE(onThisOne ? "named for this device" : "named for another");
    // The first toggle goes by device class and the other two components by operating system, so
    // each pass needs a matching or differing value of both kinds.
    const runtime::RuntimePlatform system =
        onThisOne ? runtime::RuntimePlatform::Android : runtime::RuntimePlatform::IPhonePlayer;
    SceneObject& shownOnIt = SceneObject::Create("Shown on it");
    Build<PlatformDependentToggle>([&](auto& toggle) {
      toggle.Platform = onThisOne ? kPhone : kDesktop;
      toggle.enabledObject = shownOnIt;
    });
    SceneObject& hiddenOnIt = SceneObject::Create("Hidden on it");
    Build<ToggleByPlatforms>([&](auto& toggle) {
      toggle.platforms = {system};
      toggle.enabledObject = hiddenOnIt;
      // The flag turns the rule round: the object is hidden on the listed systems and shown on
      // others.
      toggle.disableInstead = true;
    });
    // The Ref tells whether the component still exists after the frames below have carried out the
    // removal.
    const Ref removed = Build<RemoveByPlatform>([&](auto& remover) { remover.removeFrom = {system}; });
    RunFrames();
    EXPECT_EQ(shownOnIt.ActiveSelf(), onThisOne);
    EXPECT_EQ(hiddenOnIt.ActiveSelf(), !onThisOne);
    EXPECT_EQ(static_cast<bool>(removed), !onThisOne);
  }
}

TEST_F(PlatformDependentTest, AnimatorsLearnTheDeviceClass) {
  SceneObject& tabletPage = SceneObject::Create("Tablet");
  SceneObject& phonePage = SceneObject::Create("Phone");
  Build<OverrideAnimatorControllerForPlatform>([&](auto& chooser) {
    runtime::AnimatorController pages;
    // Pages are numbered from the tablet's value, so the phone's, the next one, selects the second
    // page.
    pages.Pages("Platform", {tabletPage, phonePage}, static_cast<int>(kTablet));
    chooser.entries = {{kTablet, {}}, {kPhone, pages}};
    // This component passes the device class to the animator. The template keyword is needed
    // because the type of chooser is deduced.
    chooser.sceneObject().template AddComponent<PlatformDependentAnimator>();
  });
  RunFrames();
  EXPECT_FALSE(tabletPage.ActiveSelf());
  EXPECT_TRUE(phonePage.ActiveSelf());
}

}  // namespace
