#include "hub/screens/news/tiles_prompt.h"

#include <algorithm>

#include "content/prefabs/provider_instantiator.h"
#include "hub/news/tile_analytics.h"
#include "hub/news/tile_builder.h"
#include "hub/news/tile_renderers.h"
#include "hub/news/tiles_prompt.h"
#include "hub/screens/news/tiles.h"
#include "shell/screens/kit.h"

namespace hub::news {

namespace {

using namespace hfi::core::quillBytes;
using namespace theme;
using hfi::core::prefabLookup::PrefabByFlavorLoader, hfi::core::prefabLookup::PrefabByFlavorLookup;

/// A side tile's picture is as wide as this, and wider where the tile is tall, so that a tall board such as a
/// tablet's does not crop it to a sliver.
constexpr float kLeastPictureWidth = 240;
/// Width over height that a side tile's picture keeps while its tile has the room.
constexpr float kPictureAspect = 4.0F / 3.0F;
/// The share of a side tile's width that its picture may take, leaving the rest to the texts.
constexpr float kMostPictureShare = 0.5F;

/// Widens a side tile's picture with its height, up to its share of the tile.
void FitSidePicture(SceneObject& tile, Vector2 size) {
  const Ref<SceneObject> picture = tile.Find("Picture");
  if (!picture) return;
  const float height = runtime::RectTransform::Of(*picture)->LocalRect().height;
  const float width = std::clamp(height * kPictureAspect, kLeastPictureWidth,
                                 std::max(kLeastPictureWidth, size.x * kMostPictureShare));
  auto& layout = *picture->GetComponent<runtime::LayoutElement>();
  if (layout.Width().preferred != width) {
    layout.SetFixedWidth(width);
  }
}

std::shared_ptr<const PrefabByFlavorLookup> MakeTileLookup() {
  static constexpr const char* kPlace = SendQuillByteTileAnalytics::displayTypePrompt;
  const auto lookup = std::make_shared<PrefabByFlavorLookup>();
  lookup->Add("QuillBytes_Tiles/Vertical", {layoutVertical, kNewsTile}, [](SceneObject& parent) -> auto& {
    return AddTallTile(parent, layoutVertical, kPlace).sceneObject();
  });
  lookup->Add("QuillBytes_Tiles/Rectangle", {layoutRectangle, kNewsTile}, [](SceneObject& parent) -> auto& {
    SceneObject& tile = AddWideTile(parent, kPlace).sceneObject();
    Box(*tile.Find("Picture"))
        .Width(kLeastPictureWidth)
        .Object()
        .GetComponent<runtime::LayoutElement>()
        ->SetFlexibleHeight(1);
    return tile;
  });
  return lookup;
}

/// Feeds the prompt's tiles to the instantiator on its object, and gives the first the left half and the
/// others a share of the right. The gaps lie only between tiles, so that the board lines up with the
/// page's heading and buttons.
class TileBoard : public Component {
  void Start() override {
    const auto& tiles = Finder::FindOrThrow<QuillBytesProvider>().QuillBytesPromptData();
    GetComponent<ProviderInstantiator>()->SetModel(tiles.AsReadOnly());
  }

  void LateUpdate() override {
    const int count = sceneObject().ChildCount();
    const auto inner = [](bool between) { return between ? kSmallGap : 0.0F; };
    for (int index = 0; index < count; ++index) {
      auto& tile = *runtime::RectTransform::Of(sceneObject().Child(index));
      if (index == 0) {
        tile.SetAnchors({0, 0}, {count == 1 ? 1 : 0.5F, 1});
        tile.SetOffsets({0, 0}, {-inner(count > 1), 0});
      } else {
        const float share = 1 / static_cast<float>(count - 1);
        const float top = 1 - share * static_cast<float>(index - 1);
        tile.SetAnchors({0.5F, top - share}, {1, top});
        tile.SetOffsets({kSmallGap, inner(index < count - 1)}, {0, -inner(index > 1)});
        FitSidePicture(sceneObject().Child(index), tile.LocalRect().Size());
      }
    }
  }
};

SceneObject& BuildTilesPrompt(SceneObject& parent) {
  using lib::QuillBytesTilesPromptBehavior;
  auto [prompt, body] = shell::Prompt<QuillBytesTilesPromptBehavior>(parent, Page("quillbytes.prompt.title"));
  body.PressedByBackKey(body.Buttons().Primary("quillbytes.prompt.continue"))
      .OnClick(prompt, &QuillBytesTilesPromptBehavior::Event_Dismiss);

  const Box board = body.Stack().Named("Tiles").Grow().Refillable();
  board.Add<PrefabByFlavorLoader>().byFlavorLookup = MakeTileLookup();
  board.Add<QuillBytesTileProvider>();
  board.Add<ProviderInstantiator>();
  board.Add<TileBoard>();
  AddSubpage(body, shell::Orders::kMenuPrompts + 1);
  return body.Root().Object();
}

}  // namespace

void AddTilesPrompt(shell::PromptTable& table) {
  table.AddForAnyClass(BuildTilesPrompt, {QuillBytesPromptFlavors::QuillBytesTiles});
}

}  // namespace hub::news
