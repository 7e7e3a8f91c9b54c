#include "engine/screen/scroll_rect_util.h"

#include "engine/screen/scrollbar_auto_hider.h"
#include "runtime/ui/widgets/scrollbar.h"
#include "support/ui_test.h"

namespace {

using namespace boardgames::util::ScrollRectUtil;
using runtime::RectTransform, runtime::ScrollView;

/// A view of 100 by 100 over content that is as wide and five times as high.
class ScrollToTest : public UiTest {
 protected:
  ScrollToTest() {
    view.content = *RectTransform::Of(content);
    view.horizontal = true;
  }

  RectTransform& RowAt(float y) { return *RectTransform::Of(MakeRect(content, "Row", {30, y, 50, 20})); }

  ScrollView& view = MakeRect(MakeCanvas(), "View").AddComponent<ScrollView>();
  SceneObject& content = MakeRect(view.sceneObject(), "Content", {0, 0, 100, 500});
};

TEST_F(ScrollToTest, CentresTheItemAsFarAsTheViewMayGo) {
  EXPECT_FALSE(ScrollTo(view, RowAt(340)));
  EXPECT_EQ(view.NormalizedPosition(), Vector2(0, 0.75F));
  ScrollTo(view, RowAt(480));
  EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 1);

  view.movementType = ScrollView::MovementType::Unrestricted;
  ScrollTo(view, RowAt(480));
  EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 1.1F);
  EXPECT_EQ(view.content->OffsetMin().x, 0);
}

TEST_F(ScrollToTest, GlidesThereEvenWhileTimeStandsStill) {
  Time::SetTimeScale(0);
  const auto tween = ScrollTo(view, RowAt(340), nullptr, nullptr, 0.3F);
  RunFrames(3);
  EXPECT_THAT(view.VerticalNormalizedPosition(), testing::AllOf(testing::Gt(0), testing::Lt(0.75F)));
  ASSERT_TRUE(RunUntil([&] { return !tween.value().IsActive(); }));
  EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 0.75F);
}

TEST_F(ScrollToTest, FindsTheRowThatHoldsAWidget) {
  const Ref<RectTransform> row = RowAt(0);
  const Ref<RectTransform> label = RectTransform::Of(MakeRect(row->sceneObject(), "Label"));
  EXPECT_EQ(GetContentChildTransformInAncestor(label, view.content), row);
  EXPECT_FALSE(GetContentChildTransformInAncestor(view.ViewRect(), view.content));
  EXPECT_THROW(GetContentChildTransformInAncestor(nullptr, view.content), ArgumentException);
}

/// The auto-hidden bar shows while the content is taller than the view, and a view without content, such as
/// one whose list is still to come, has nothing to scroll: its bar stays hidden and nothing is logged.
TEST_F(ScrollToTest, AnAutoHiddenBarShowsOnlyWhileTheContentIsTallerThanTheView) {
  auto& bar = MakeRect(view.sceneObject(), "Bar").AddComponent<runtime::Scrollbar>();
  view.SetScrollbar(runtime::kVertical, bar);
  view.sceneObject().AddComponent<amber::src::ui::ScrollbarAutoHider>();
  RunFrames(2);
  EXPECT_TRUE(bar.sceneObject().ActiveSelf());

  RectTransform::Of(content)->SetSizeDelta({100, 100});
  RunFrames(2);
  EXPECT_FALSE(bar.sceneObject().ActiveSelf());

  RectTransform::Of(content)->SetSizeDelta({100, 500});
  RunFrames(2);
  view.content = nullptr;
  RunFrames(2);
  EXPECT_FALSE(bar.sceneObject().ActiveSelf());
}

}  // namespace
