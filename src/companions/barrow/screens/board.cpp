#include "companions/barrow/views/board.h"

#include <algorithm>
#include <cmath>

#include "companions/barrow/screens/look.h"
#include "companions/barrow/screens/views.h"
#include "companions/barrow/views/board_generator.h"
#include "companions/framework/behaviours/layout.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "runtime/animation/clips.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/layout/grid_layout_group.h"
#include "runtime/ui/layout/layout.h"
#include "runtime/ui/layout/layout_element.h"
#include "runtime/ui/layout/linear_layout_group.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/ui_clips.h"

namespace barrow {
namespace {

using namespace theme;
using namespace runtime::clips;
using companions::AddSpot;
using runtime::Animate;
using runtime::AnimatorLayer;
using runtime::Ease;

constexpr int kSlots = 4;
/// A module is three wide by two high.
constexpr float kModuleAspect = 1.5F;

// The campaign board, in its own units: the three stock pieces in a row from the way in to the far end, and
// the four modules above and below the joins between them.
constexpr Vector2 kBoardSize{800, 544};
constexpr Vector2 kTileSize{240, 160};
constexpr Vector2 kStockPlaces[] = {{-264, 0}, {0, 0}, {264, 0}};
constexpr Vector2 kModulePlaces[] = {{-132, 180}, {132, 180}, {-132, -180}, {132, -180}};
constexpr Vector2 kMeepleSize{88, 88};
constexpr float kIconSize = 48;

/// Keeps the column of the board as wide as the board is at the row's height, where the row leaves enough
/// beside it: on a tall screen the board grows into the height, rather than leaving a band below it. Where
/// the width still holds the board back, as on a tablet, the row keeps the band that is left half above and
/// half below, so that the board and what stands beside it stand in the middle of the height.
class BoardColumnWidth : public Component {
 public:
  float besideWidth = 0;

 private:
  void LateUpdate() override {
    const runtime::RectTransform* row = runtime::RectTransform::Of(sceneObject())->ParentRect();
    const Ref<runtime::LinearLayoutGroup> rowLayout =
        sceneObject().Parent()->GetComponent<runtime::LinearLayoutGroup>();
    if (!row || !rowLayout || row->Size().y <= 0 || row->Size().x <= 0) return;
    const float wanted = row->Size().y * kBoardSize.x / kBoardSize.y;
    const float room = row->Size().x - rowLayout->Spacing() - besideWidth;
    const float width = std::max(0.0F, std::min(wanted, room));
    auto& element = sceneObject().GetOrAddComponent<runtime::LayoutElement>();
    if (std::abs(element.Width().preferred - width) > 0.5F) element.SetWidth({width, width, 0});
    const float band = std::floor(std::max(0.0F, row->Size().y - width * kBoardSize.y / kBoardSize.x) / 2);
    runtime::RectOffset padding = rowLayout->Padding();
    if (std::abs(padding.top - band) > 0.5F || std::abs(padding.bottom - band) > 0.5F) {
      padding.top = band;
      padding.bottom = band;
      rowLayout->SetPadding(padding);
    }
  }
};

/// Lays the generator's slots out in one row, or in two rows of two where that makes the modules clearly
/// larger, as on a tablet's squarer screen, and keeps them in the middle of their room. A wide screen keeps
/// its row: the two rows must win by a fifth, so that a screen on the edge does not flip between the two.
class GeneratorSlotGrid : public Component {
 private:
  static constexpr float kTwoRowsGain = 1.2F;

  /// The room that the cells were last worked out for.
  Vector2 laidOutFor{};

  void LateUpdate() override {
    const runtime::RectTransform& room = *runtime::RectTransform::Of(sceneObject());
    const Ref<runtime::GridLayoutGroup> grid = GetComponent<runtime::GridLayoutGroup>();
    if (!grid || sceneObject().ChildCount() == 0 || room.Size().x <= 0 || room.Size().y <= 0) return;
    if (room.Size() == laidOutFor) return;
    laidOutFor = room.Size();
    const runtime::RectTransform& slot = *runtime::RectTransform::Of(sceneObject().Child(0));
    const float gap = grid->Spacing().x;
    const auto cellFor = [&](int columns) {
      const int rows = kSlots / columns;
      float width = (room.Size().x - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns);
      const float tallest = (room.Size().y - gap * static_cast<float>(rows - 1)) / static_cast<float>(rows);
      float height = runtime::Layout::MeasureHeight(slot, width).preferred;
      if (height > tallest) {
        // A slot's height grows with its width in a straight line: the picture's, plus its name.
        const float slope =
            (height - runtime::Layout::MeasureHeight(slot, width / 2).preferred) / (width / 2);
        if (slope > 0) width = std::max(0.0F, width - (height - tallest) / slope);
        height = tallest;
      }
      return Vector2(std::floor(width), std::floor(height));
    };
    const Vector2 oneRow = cellFor(kSlots);
    const Vector2 twoRows = cellFor(kSlots / 2);
    const bool paired = twoRows.x > oneRow.x * kTwoRowsGain;
    grid->SetCellSize(paired ? twoRows : oneRow);
    grid->SetColumnCount(paired ? kSlots / 2 : kSlots);
  }
};

SceneObject& BuildBoardIcon(SceneObject& parent) {
  const Box badge = Box(parent).Stack().Named("BoardIcon").Backed({Tone::Ground, 0.85F}).Rounded(kRound);
  auto& icon = badge.Add<BoardIcon>();
  icon.iconLabel = badge.Text(Markup("")).FontSize(30).Tinted(Tone::Accent).Centered();
  return badge;
}

BoardPieceView& AddPlace(Box board, BoardView& view, std::string name, Vector2 at) {
  const Box spot = AddSpot(board, std::move(name), kTileSize, at);
  spot.Animated();
  auto& piece = spot.Add<BoardPieceView>();
  piece.anim = spot.Animated();
  piece.meeplePos = spot.Object().GetComponent<runtime::RectTransform>();
  piece.parent = view;
  // Behind the place, so that only its edge shows.
  spot.Stack()
      .Named("Here")
      .Stretch(runtime::RectOffset::All(-6))
      .Backed({Tone::Accent, 0.3F})
      .Outlined(Tone::Accent, 3)
      .Rounded(kCardRadius + 6)
      .ShownWhen(BoardPieceView::kSelectedParam);
  const ButtonWidget tile = spot.CardButton().Named("Place").Pad(4).Gap(0);
  tile.OnClick(piece, &BoardPieceView::OnBoardItemClicked);
  const Box picture = tile.Stack().Grow();
  piece.pieceImage = picture.Picture().Rounded(6);
  for (const Anchor corner : {Anchor::UpperLeft, Anchor::UpperRight}) {
    const float inset = corner == Anchor::UpperLeft ? 6.0F : -6.0F;
    const Box holder = picture.Stack().Named("Icon").Size(kIconSize, kIconSize).Pin(corner, {inset, -6});
    piece.icons.push_back({.icon = nullptr, .iconContainer = holder.Object()});
  }
  const Box plate = picture.Row().Named("Name").Pin(Anchor::LowerCenter, {0, 4});
  plate.Backed({Tone::Ground, 0.8F}).Rounded(kRound).Pad(kSmallGap, 2);
  piece.nameLabel = plate.Caption().OneLine();
  view.allViews.emplace_back(piece);
  return piece;
}

/// A figure that pops up when presented, and rises while it is the one that moves.
SceneObject& BuildPlayerPiece(SceneObject& parent, float size) {
  const Box holder = Box(parent).Stack().Named("PlayerPiece").Size(size, size);
  auto& piece = holder.Add<PlayerPieceView>();
  piece.anim = holder.Animated();
  const Box figure = holder.Stack().Named("Figure");
  piece.picture = figure.Art();
  piece.picture->SetRaycastTarget(false);
  Animate(holder)
      .OnTrigger("Present", {Scale(figure, 1).From(0.2F).Over(0.4F, Ease::OutBack)})
      .OnTrigger("Select", {Scale(figure, 1.2F).Over(0.15F), Slide(figure, {0, 12}).Over(0.15F)})
      .OnTrigger("Deselect", {Scale(figure, 1).Over(0.2F), Slide(figure, {}).Over(0.2F)});
  return holder;
}

}  // namespace

SceneObject& BuildLargePlayerPiece(SceneObject& parent) { return BuildPlayerPiece(parent, 144); }

BoardView& BuildCampaignBoard(Box panes, float besideWidth) {
  const Box column = panes.Column(0).Grow(2);
  column.Add<BoardColumnWidth>().besideWidth = besideWidth;
  const Box room = column.Stack().Named("BoardRoom").Grow();
  const Box board = AddSpot(room, "Board", kBoardSize, {});
  // It hangs from the top of its room, level with what stands beside it, should the room be taller than the
  // board.
  board.Rectangle().Pin({0.5F, 1}, kBoardSize);
  board.Add<companions::AspectRatioScaler>();
  auto& view = board.Add<BoardView>();
  view.backdrop = board.Art().Named("Backdrop");
  view.backdrop->SetRaycastTarget(false);
  view.iconTemplate = TemplateComponent<BoardIcon>(BuildBoardIcon);
  for (int slot = 0; slot < kSlots; ++slot) {
    view.replaceableViews.emplace_back(
        AddPlace(board, view, fmt::format("Module{}", slot), kModulePlaces[slot]));
  }
  std::vector<Ref<runtime::Selectable>> stocks;
  for (int stock = 0; stock < std::ssize(kStockPlaces); ++stock) {
    BoardPieceView& place = AddPlace(board, view, fmt::format("Stock{}", stock), kStockPlaces[stock]);
    place.stockIndex = stock;
    stocks.emplace_back(place.GetComponentInChildren<runtime::Button>());
  }
  // A module stands across the join of two stock pieces, so that a search straight down or up from it runs
  // through the gap between them to the module beyond: the keys and the pad step onto the stock pieces that
  // it joins instead, the one nearer the middle first.
  for (int slot = 0; slot < kSlots; ++slot) {
    const Vector2 at = kModulePlaces[slot];
    std::vector<int> near;
    for (int stock = 0; stock < std::ssize(kStockPlaces); ++stock) {
      if (std::abs(kStockPlaces[stock].x - at.x) < kTileSize.x) near.push_back(stock);
    }
    std::ranges::sort(near, {}, [](int stock) { return std::abs(kStockPlaces[stock].x); });
    hfi::core::input::Selectables joined;
    for (const int stock : near)
      joined.push_back(stocks[stock]);
    auto& navigation = view.replaceableViews[slot]
                           ->GetComponentInChildren<runtime::Button>()
                           ->sceneObject()
                           .GetOrAddComponent<hfi::core::input::AdvancedSelectableNavigation>();
    (at.y > 0 ? navigation.NavigateDown : navigation.NavigateUp).TargetSelectables = joined;
  }
  // The last child, so that it stands on every place.
  const Box meeple = AddSpot(board, "Meeple", kMeepleSize, kStockPlaces[0]);
  // A ground of its own, so that the piece stands out from any art.
  meeple.Shape({Tone::Ground, 0.6F}, kRound).Size(64, 64).Pin(Anchor::MiddleCenter, {0, -8});
  view.meeple = meeple.Object().GetComponent<runtime::RectTransform>();
  auto& piece = BuildPlayerPiece(meeple.Object(), kMeepleSize.x).GetComponent<PlayerPieceView>().operator*();
  view.meepleView = piece;
  view.meepleImage = piece.picture;
  return view;
}

SceneObject& BuildMeepleSubView(SceneObject& parent) {
  const Box holder = Box(parent).Row().Named("Meeple").Centered().Height(160);
  auto& meeple = holder.Add<InstantiatePlayerMeeple>();
  meeple.meepleContainer = holder;
  meeple.pieceTemplate = TemplateComponent<PlayerPieceView>(BuildLargePlayerPiece);
  return holder;
}

SceneObject& BuildBoardGenerator(SceneObject& parent) {
  auto [view, body] = companions::View<BoardGeneratorView>(parent, Page("board.title"));
  body.Text("board.help").Tinted(Tone::Muted).MaxLines(3);
  const Box area = body.Stack().Grow();
  const Box slots = area.Grid({240, 200}, kGap).Named("Slots").Centered();
  slots.Object().GetComponent<runtime::GridLayoutGroup>()->SetStretchesCells(false);
  slots.Add<GeneratorSlotGrid>();
  // The pieces lie over the slots, each where its slot is, and glide there when it changes.
  const Box pieces = area.Stack().Named("Pieces");
  hfi::core::input::Selectables modules;
  for (int slot = 0; slot < kSlots; ++slot) {
    // A piece's card without the piece: it gives the piece its size, and hears a carried one come over it.
    const Box place = slots.Column(kSmallGap).Named("Slot").Pad(kSmallGap);
    place.Backed({Tone::Ground, 0.5F}).Outlined(Tone::Line).Rounded();
    place.Stack().Aspect(kModuleAspect);
    place.Strong().OneLine();
    auto& target = place.Add<BoardGeneratorDropTarget>();
    view.dropTargets.emplace_back(target);

    const ButtonWidget card = pieces.CardButton().Named("Module").Pad(kSmallGap).Gap(kSmallGap);
    card.Rectangle().Pin({0.5F, 0.5F}, {240, 200});
    card.Object().GetOrAddComponent<runtime::CanvasGroup>();
    auto& piece = card.Add<BoardGeneratorPieceView>();
    piece.anim = card.Animated();
    const Box picture = card.Stack().Aspect(kModuleAspect);
    const Box module = picture.Stack().Named("ModuleObjects");
    piece.moduleObjects = module.Object().GetComponent<runtime::RectTransform>();
    // Inside the part that lies as its slot does, the face that turns over.
    const Box face = module.Stack().Named("Face");
    piece.moduleImage = face.Picture();
    // On a ground of its own, so that it reads on any art.
    const Box lock =
        picture.Stack().Named("Lock").Size(44, 44).Pin(Anchor::UpperRight, {-kSmallGap, -kSmallGap});
    lock.Backed({Tone::Ground, 0.85F}).Rounded(kRound);
    lock.Icon("lock", 28).Tinted(Tone::Accent);
    piece.lockIcon = lock.Object();
    piece.label = card.Strong().Centered().OneLine();
    card.OnClick(piece, &BoardGeneratorPieceView::onClick);
    modules.emplace_back(card.Object().GetComponent<runtime::Button>());
    // Edge on halfway through a flip, when the other side takes over.
    constexpr float kHalfFlip = 0.15F;
    Animate(card)
        .OnTrigger("Selected", {Scale(module, 1).From(0.9F).Over(0.3F, Ease::OutBack)})
        .OnTrigger("DragStart", {Fade(module, 0.85F).Over(0.12F), Scale(card, 1.05F).Over(0.12F)})
        .OnTrigger("DragEnd", {Fade(module, 1).Over(0.12F), Scale(card, 1).Over(0.12F)})
        .Layer(AnimatorLayer()
                   .State("Idle")
                   .State("Turning", {Turn(face, {0, 90, 0}).Over(kHalfFlip, Ease::InCubic),
                                      Call(piece, &BoardGeneratorPieceView::TimeToFlip).AtEnd()})
                   .State("Landing", {Turn(face, {}).From({0, -90, 0}).Over(kHalfFlip)})
                   .Go("Idle", "Turning", {Triggered("Flip")})
                   .Then("Turning", "Landing")
                   .Then("Landing", "Idle"));
    target.SetView(piece);
    view.pieceViews.emplace_back(piece);
  }
  view.dragContainer = area.Stack().Named("Drag");
  view.generateButton = body.Buttons()
                            .Primary("board.deal")
                            .WithIcon("casino")
                            .Named("Deal")
                            .OnClick(view, &BoardGeneratorView::GenerateBoard);
  // The deal lies far to the right below a row of modules, where a search straight down from most finds
  // nothing; a squarer screen's upper row still leads down to the row below it first.
  hfi::core::input::LeadDownTo(modules, {view.generateButton});
  return body.Root();
}

}  // namespace barrow
