/*
 * Checks the positions and sizes that anchors, layout groups, fitters and grids give their
 * children. AreaOf applies pending layout at once and returns the screen rectangle, so a change
 * can be checked without running a frame. Since y grows upwards, the first child of a column has
 * the highest y. Cells carry minimum, preferred and flexible sizes in that order, and groups
 * divide their space by them.
 */
#include "runtime/ui/layout/layout.h"

#include "runtime/ui/canvas.h"
#include "runtime/ui/layout/fitters.h"
#include "runtime/ui/layout/grid_layout_group.h"
#include "runtime/ui/layout/layout_element.h"
#include "runtime/ui/layout/linear_layout_group.h"
#include "support/ui_test.h"

namespace runtime {
namespace {

using testing::FieldsAre, testing::FloatNear;

/// Like wrapped text: 600 units in lines 10 high.
struct Paragraph : UIComponent, ILayoutElement {
  LayoutSize MeasureWidth() override { return {.preferred = 600}; }
  LayoutSize MeasureHeight(float width) override {
    ++measurements;
    return {.preferred = 10 * std::ceil(600 / width)};
  }
  int measurements = 0;
};

auto IsAt(float x, float y, float width, float height) {
  return FieldsAre(FloatNear(x, 0.01F), FloatNear(y, 0.01F), FloatNear(width, 0.01F),
                   FloatNear(height, 0.01F));
}

struct LayoutTest : UiTest {
  static SceneObject& AddCell(SceneObject& parent, LayoutSize width, LayoutSize height) {
    auto& element = MakeRect(parent, "Cell").AddComponent<LayoutElement>();
    element.SetWidth(width);
    element.SetHeight(height);
    return element.sceneObject();
  }

  static Rect AreaOf(const SceneObject& object) {
    Layout::RebuildNow();
    return RectTransform::Of(object)->ScreenRect();
  }

  SceneObject& canvas = MakeCanvas();
};

TEST_F(LayoutTest, AnchorsFollowTheScaledCanvas) {
  canvas.AddComponent<CanvasScaler>();
  RectTransform& panel = *RectTransform::Of(MakeRect(canvas, "Panel"));
  panel.Stretch(RectOffset::All(10));
  RectTransform& badge = *RectTransform::Of(MakeRect(panel.sceneObject(), "Badge"));
  badge.Pin({1, 1}, {20, 30}, {-5, 0});

  device->display.width = 2560;
  device->display.height = 1600;
  RunFrames();
  EXPECT_EQ(panel.Size(), Vector2(1260, 780));
  // The canvas is 1280 by 800 at scale 2. The panel's upper right corner is at (1270, 790) and the
  // badge's right edge 5 units further left at 1265, so its lower left corner is (1245, 760),
  // doubled on screen.
  EXPECT_THAT(badge.ScreenRect(), IsAt(2490, 1520, 40, 60));
  EXPECT_EQ(badge.WorldCorners()[0], Vector3(2490, 1520, 0));
  // Local points are measured from the pivot, here the upper right corner at (2530, 1580): 20
  // pixels back on both axes are 10 units.
  EXPECT_EQ(badge.ScreenToLocal({2510, 1560}), Vector2(-10, -10));

  badge.SetPosition({100, 200, 0});
  EXPECT_THAT(badge.ScreenRect(), IsAt(60, 140, 40, 60));
}

TEST_F(LayoutTest, ARowShrinksTowardsMinimumsAndSharesWhatIsSpare) {
  SceneObject& row = MakeRect(canvas, "Row");
  auto& group = row.AddComponent<HorizontalLayoutGroup>();
  group.SetPadding(RectOffset::All(10));
  group.SetSpacing(20);
  group.SetChildAlignment(TextAnchor::MiddleLeft);
  SceneObject& first = AddCell(row, {50, 100, 1}, {.preferred = 40});
  SceneObject& second = AddCell(row, {10, 60, 3}, {.flexible = 1});

  struct Case {
    float row, first, second;
  };
  // Padding and spacing take 40 of the row. At 50 the cells stay at their minimums and stick out.
  // At 150 the 110 left lie halfway between the minimums' 60 and the preferred 160, giving 75 and
  // 35. At 240 the 40 to spare are shared 1 to 3, giving 110 and 90.
  for (const Case& widths : {Case{50, 50, 10}, Case{150, 75, 35}, Case{200, 100, 60}, Case{240, 110, 90}}) {
    RectTransform::Of(row)->SetOffsets({0, 0}, {widths.row, 100});
    EXPECT_THAT(AreaOf(first), IsAt(10, 30, widths.first, 40));
    EXPECT_THAT(AreaOf(second), IsAt(30 + widths.first, 10, widths.second, 80));
  }
}

TEST_F(LayoutTest, AColumnClosesUpOverInactiveDoomedAndIgnoredChildren) {
  SceneObject& column = MakeRect(canvas, "Column", {0, 0, 200, 400});
  column.AddComponent<VerticalLayoutGroup>();
  std::vector<Ref<SceneObject>> cells;
  for (int count = 0; count < 4; ++count) {
    cells.emplace_back(AddCell(column, {}, {.preferred = 50}));
  }
  SceneObject& last = *cells[3];
  // Four cells of 50 go down from 400, so the last starts at 200 and rises by 50 for each cell
  // before it that stops counting.
  EXPECT_THAT(AreaOf(last), IsAt(0, 200, 200, 50));

  cells[0]->SetActive(false);
  EXPECT_EQ(AreaOf(last).y, 250);
  Destroy(cells[1]);
  EXPECT_EQ(AreaOf(last).y, 300);
  cells[2]->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  EXPECT_EQ(AreaOf(last).y, 350);
  cells[0]->SetActive(true);
  EXPECT_EQ(AreaOf(last).y, 300);
  last.SetAsFirstSibling();
  EXPECT_EQ(AreaOf(last).y, 350);
}

TEST_F(LayoutTest, HeightsFollowWidthsThroughNestedGroupsAndThenRest) {
  SceneObject& dialog = MakeRect(canvas, "Dialog", {0, 0, 400, 1});
  dialog.AddComponent<VerticalLayoutGroup>();
  dialog.AddComponent<ContentSizeFitter>();
  SceneObject& row = MakeRect(dialog, "Row");
  row.AddComponent<HorizontalLayoutGroup>();
  // Equal minimum and preferred widths keep this cell at 100, so the text gets the other 300 and
  // needs two lines of 10. The picture adds 400 / 4 = 100.
  AddCell(row, {100, 100, 0}, {});
  auto& text = MakeRect(row, "Text").AddComponent<Paragraph>();
  MakeRect(dialog, "Picture").AddComponent<AspectRatioFitter>().SetAspectRatio(4);
  EXPECT_EQ(AreaOf(dialog).height, 20 + 100);

  RectTransform::Of(dialog)->SetSize(kHorizontal, 200);
  RunFrames();
  EXPECT_EQ(RectTransform::Of(dialog)->Size().y, 60 + 50);

  const int measurements = text.measurements;
  const std::uint64_t revision = PictureRevision();
  RunFrames(3);
  EXPECT_EQ(PictureRevision(), revision);
  AddCell(dialog, {}, {.preferred = 5});
  // The new cell adds 5 to 110. The text's width stays the same, so its height isn't measured
  // again.
  EXPECT_EQ(AreaOf(dialog).height, 115);
  EXPECT_EQ(text.measurements, measurements);
}

TEST_F(LayoutTest, AGridWrapsAndStretches) {
  SceneObject& panel = MakeRect(canvas, "Grid", {0, 0, 260, 200});
  auto& grid = panel.AddComponent<GridLayoutGroup>();
  grid.SetCellSize({100, 50});
  grid.SetSpacing({20, 10});
  for (int count = 0; count < 4; ++count) {
    MakeRect(panel, "Cell");
  }
  // Two columns take 220 of 260 and a third would need 340. The second row starts at 200 - 50 - 10
  // - 50 = 90.
  EXPECT_THAT(AreaOf(panel.Child(3)), IsAt(120, 90, 100, 50));
  EXPECT_EQ(Layout::PreferredHeight(grid.rectTransform()), 110);

  grid.SetStretchesCells(true);
  EXPECT_THAT(AreaOf(panel.Child(3)), IsAt(140, 90, 120, 50));
  grid.SetColumnCount(1);
  EXPECT_THAT(AreaOf(panel.Child(1)), IsAt(0, 90, 260, 50));
}

// Too few cells to fill the row keep the width that a full row gives them, and stand where the alignment
// says.
TEST_F(LayoutTest, AStretchedGridsShortRowStandsWhereItsAlignmentPutsIt) {
  SceneObject& panel = MakeRect(canvas, "Grid", {0, 0, 500, 200});
  auto& grid = panel.AddComponent<GridLayoutGroup>();
  grid.SetCellSize({100, 50});
  grid.SetSpacing({20, 10});
  grid.SetStretchesCells(true);
  for (int count = 0; count < 2; ++count) {
    MakeRect(panel, "Cell");
  }
  // Four columns fit, taking 460 of 500, and stretching makes them (500 - 60) / 4 = 110 wide.
  // Centred, the two cells and their gap take 240 and leave 130 on either side.
  EXPECT_THAT(AreaOf(panel.Child(1)), IsAt(130, 150, 110, 50));
  grid.SetChildAlignment(TextAnchor::UpperCenter);
  EXPECT_THAT(AreaOf(panel.Child(0)), IsAt(130, 150, 110, 50));
  EXPECT_THAT(AreaOf(panel.Child(1)), IsAt(260, 150, 110, 50));
  MakeRect(panel, "Cell");
  MakeRect(panel, "Cell");
  EXPECT_THAT(AreaOf(panel.Child(0)), IsAt(0, 150, 110, 50));
}

}  // namespace
}  // namespace runtime
