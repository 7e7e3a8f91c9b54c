/*
 * Covers which tooltip is active for a set of pointers, and which cursor image the device is
 * given. Tooltips are driven by fake pointers whose resting time is set by hand, so no frames need
 * to run: asking the activator brings it up to date. Cursors go through a manager that acts at
 * once on SetCursor, but notices hiding and destroyed definitions only as frames pass.
 */
#include "engine/screen/cursor_manager.h"
#include "engine/tooltips/tooltip_activator.h"
#include "support/runtime_test.h"

namespace {

using namespace hfi::core::ui::enginegui::tooltips;

class Pointer : public ITooltipPressProcessor {
 public:
  // Each call raises the version, even with the same source, so that the activator can tell that
  // the pointer's state has to be read again.
  void Rest(Ref<ITooltipSource> on, float seconds) {
    source = on;
    age = seconds;
    ++version;
  }

  std::uint64_t Version() const override { return version; }
  float TooltipAge() const override { return age; }
  bool TooltipIsTouch() const override { return isTouch; }
  Ref<ITooltipSource> CurrentTooltip() const override { return source; }

  bool isTouch = false;

 private:
  Ref<ITooltipSource> source;
  float age = 0;
  std::uint64_t version = 1;
};

struct PointBounds : ComponentBounds {
  runtime::Bounds Bounds() const override { return {}; }
};

class TooltipTest : public RuntimeTest {
 protected:
  // The activator is already built when this runs, so it must ask for the kind of pointer later,
  // not keep it from construction.
  TooltipTest() { finger->isTouch = true; }

  static StringTooltipSource& MakeSource(const std::string& text) {
    auto& source = Spawn<PointBounds>().sceneObject().AddComponent<StringTooltipSource>();
    source.SetTooltipString(text);
    return source;
  }

  std::string Shown() const {
    // Asking for the active tooltip is what evaluates the pointers, so a call here can change the
    // activator's state.
    const Ref<ITooltipSource> active = activator.ActiveTooltip();
    return active ? std::any_cast<std::string>(active->Data()) : "";
  }

  // Both pointers have to be declared before the activator, whose initializer copies them into its
  // list.
  std::shared_ptr<Pointer> mouse = std::make_shared<Pointer>();
  std::shared_ptr<Pointer> finger = std::make_shared<Pointer>();
  // A mouse must rest for 0.5 seconds and a finger for 1; the mouse comes first in the list.
  TooltipActivator activator{0.5F, 1, {mouse, finger}};
  StringTooltipSource& a = MakeSource("a");
  StringTooltipSource& b = MakeSource("b");
};

TEST_F(TooltipTest, ASourceShowsAfterItsDelayAndIsHiddenBeforeTheNextOne) {
  mouse->Rest(a, 0.4F);
  finger->Rest(b, 5);
  // The finger has waited long enough, but the mouse is ahead of it and already has a source, so
  // the finger's tooltip does not step in.
  EXPECT_EQ(Shown(), "");
  mouse->Rest(a, 0.5F);
  EXPECT_EQ(Shown(), "a");

  mouse->Rest(nullptr, 0);
  // The finger still rests on b with an age of 5, yet nothing shows at this reading: a shown
  // tooltip is taken away before another may appear.
  EXPECT_EQ(Shown(), "");
  finger->Rest(b, 0.9F);
  EXPECT_EQ(Shown(), "");
  finger->Rest(b, 1);
  EXPECT_EQ(Shown(), "b");
}

TEST_F(TooltipTest, ASourceMayHaveItsOwnDelayForOneKindOfPointer) {
  a.sceneObject().AddComponent<TooltipDelayOverride>().CursorDelay = 0;
  // Only the cursor's delay is overridden, so a finger still needs its full second.
  finger->Rest(a, 0);
  EXPECT_EQ(Shown(), "");
  mouse->Rest(a, 0);
  EXPECT_EQ(Shown(), "a");
}

TEST_F(TooltipTest, ViewsHearOfNewContentAndOfADestroyedSource) {
  mouse->Rest(a, 1);
  const std::uint64_t shown = activator.Version();
  mouse->Rest(a, 2);
  // A greater age with the same source and text is no news, so views need not redraw.
  EXPECT_EQ(activator.Version(), shown);
  a.SetTooltipString("changed");
  const std::uint64_t changed = activator.Version();
  EXPECT_NE(changed, shown);

  // The reference is kept so that the pointer can go on naming the source after its destruction.
  const Ref<ITooltipSource> doomed = a;
  DestroyImmediate(a.sceneObject());
  mouse->Rest(doomed, 3);
  EXPECT_NE(activator.Version(), changed);
  EXPECT_EQ(Shown(), "");
}

using CursorTest = RuntimeTest;

TEST_F(CursorTest, TheDeviceShowsTheNamedCursorUnlessItIsHiddenOrGone) {
  auto& hand = Spawn<CursorDefinition>();
  hand.Texture = std::make_shared<runtime::Texture>(2, 1, runtime::Pixel{1, 2, 3, 4});
  hand.HotSpot = {1, 0};
  // The name is listed twice, and the later definition wins.
  Assemble(
      [&] { SpawnService<CursorManager>().Cursors = {{"hand", Spawn<CursorDefinition>()}, {"hand", hand}}; });
  CursorManager& cursors = CursorManager::Find();

  cursors.SetCursor("hand");
  // An unknown name is logged and leaves the earlier cursor showing.
  cursors.SetCursor("foot");
  ASSERT_TRUE(device->cursor);
  // Two pixels of four bytes each, both filled with the same colour.
  EXPECT_THAT(device->cursor->pixels, testing::ElementsAre(1, 2, 3, 4, 1, 2, 3, 4));
  EXPECT_EQ(device->cursor->hotSpotX, 1);
  EXPECT_TRUE(log.Contains("Attempted to set cursor foot, but that cursor isn't known."));
  EXPECT_THROW(cursors.GetCursor("foot"), KeyNotFoundException);
  Ref<CursorDefinition> found;
  EXPECT_FALSE(cursors.GetCursor("foot", found));
  ASSERT_TRUE(cursors.GetCursor("hand", found));
  EXPECT_EQ(found, cursors.GetCursor("hand"));
  EXPECT_EQ(&*found, &hand);

  // Showing the cursor again needs no new SetCursor, as the manager remembers the chosen one while
  // hidden.
  for (const bool hide : {true, false}) {
    cursors.Hide = hide;
    RunFrames();
    EXPECT_EQ(device->cursor.has_value(), !hide);
  }
  cursors.SetCursor(std::nullopt);
  EXPECT_FALSE(device->cursor);
  cursors.SetCursor("hand");
  DestroyImmediate(hand);
  RunFrames();
  EXPECT_FALSE(device->cursor);
}

}  // namespace
