#include "hub/screens/room/box_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "online/catalog/catalog.h"
#include "runtime/assets/resources.h"
#include "runtime/core/statics.h"
#include "runtime/core/task.h"
#include "runtime/device/screen.h"
#include "runtime/render/gl_window.h"
#include "runtime/text/draw_text.h"

namespace hub::room {

namespace {

using namespace runtime;
using ldg::catalog::CatalogGameboxData;

/// The art's full size, at which a box drawn out close to the viewer shows its cover.
constexpr int kCoverWidth = 650;
constexpr int kCoverHeight = 870;
constexpr int kSpineWidth = 160;
/// The covers' height on the shelf, as a share of the screen's: about twice as many pixels as the largest box
/// shows there, so that a lit box, which comes forward, stays sharp too.
constexpr float kShelfCoverShare = 0.42F;
constexpr Color kLettering = Color::Hex(0xFFF4DE);
constexpr Pixel kFrameInk{255, 236, 196, 150};
/// Threads that paint the boxes' art ahead: few, because each holds several copies of a cover while it works.
constexpr std::size_t kPainters = 2;

/// The scale, from the art's full size, at which the shelf shows the boxes on this screen.
float ShelfScale() {
  const float height = static_cast<float>(Screen::Height()) * kShelfCoverShare;
  return std::clamp(std::ceil(height) / kCoverHeight, 0.1F, 1.0F);
}

int Scaled(int pixels, float scale) {
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(pixels) * scale)));
}

void Letter(Texture& target, const std::string& name, float size, Vector2 topLeft, Vector2 area,
            float scale) {
  Lettering lettering{.style = {.font = {"Vollkorn", FontSpec::kBold}, .size = size * scale, .lineHeight = 1},
                      .color = Color::Black().WithAlpha(0.45F),
                      .topLeft = (topLeft + Vector2(1, 4)) * scale,
                      .size = area * scale};
  DrawText(target, name, lettering);
  lettering.color = kLettering;
  lettering.topLeft = topLeft * scale;
  DrawText(target, name, lettering);
}

/// A frame of a few pixels at full size. At a smaller scale its lines are whole pixels, with as much more or
/// less ink as they are narrower or wider than the lines that they stand for, so that the frame keeps its
/// weight.
void DrawFrame(Texture& target, float scale) {
  const int inset = Scaled(20, scale);
  const int width = Scaled(4, scale);
  const float weight = 4 * scale / static_cast<float>(width);
  Pixel ink = kFrameInk;
  ink.a = static_cast<std::uint8_t>(std::min(255L, std::lround(static_cast<float>(kFrameInk.a) * weight)));
  for (int line = inset; line < inset + width; ++line) {
    for (int x = inset; x < target.Width() - inset; ++x) {
      target.Blend(x, line, ink);
      target.Blend(x, target.Height() - 1 - line, ink);
    }
    for (int y = inset + width; y < target.Height() - inset - width; ++y) {
      target.Blend(line, y, ink);
      target.Blend(target.Width() - 1 - line, y, ink);
    }
  }
}

/// What of a box's pictures needs no fonts, and so can be painted away from the main thread: the cover's
/// art in its frame, and the spine's cloth, lying on its side, in its frame.
struct BoxArt {
  TexturePtr cover;
  TexturePtr lyingSpine;
  float scale = 1;
};

/// Taken beside the frame, where neither it nor the lettering reaches.
Pixel SkyOf(const Texture& cover, float scale) {
  return cover.At(std::min(Scaled(4, scale), cover.Width() - 1), cover.Height() / 5);
}

BoxArt PaintArt(const SpritePtr& coverArt, float scale) {
  const TexturePtr cover = PaintCoverArt(coverArt, scale);
  const auto lying =
      std::make_shared<Texture>(cover->Height(), Scaled(kSpineWidth, scale), SkyOf(*cover, scale));
  DrawFrame(*lying, scale);
  return {cover, lying, scale};
}

/// The boxes' art that is being painted ahead, by the box's folder.
struct ArtAhead {
  std::map<std::string, runtime::Task<BoxArt>> byFolder;
};

/// Art painted ahead is handed over once, so that its pixels are not kept twice.
BoxArt TakeArt(const std::string& folder) {
  auto& ahead = Static<ArtAhead>().byFolder;
  if (const auto found = ahead.find(folder); found != ahead.end()) {
    const runtime::Task<BoxArt> painting = found->second;
    ahead.erase(found);
    painting.Wait();
    return painting.Result();
  }
  return PaintArt(CoverArtOf(folder), ShelfScale());
}

/// The title runs from the top down.
TexturePtr LetterSpine(const std::string& name, Texture& lying, float scale) {
  Letter(lying, name, 84, {60, 20}, {kCoverHeight - 120, kSpineWidth - 40}, scale);
  const int width = lying.Height();
  const int height = lying.Width();
  const auto spine = std::make_shared<Texture>(width, height);
  for (int y = 0; y < height; ++y) {
    const std::span<Pixel> row = spine->EditRow(y);
    for (int x = 0; x < width; ++x) {
      row[x] = lying.At(y, width - 1 - x);
    }
  }
  return spine;
}

}  // namespace

std::string FolderOf(const CatalogGameboxData& title) {
  return ldg::catalog::BuiltInArtFolder() + "/" + title.Alias + "/";
}

SpritePtr CoverArtOf(const std::string& folder) { return Resources::LoadSprite(folder + "cover"); }

TexturePtr PaintCoverArt(const SpritePtr& coverArt, float scale) {
  const TexturePtr cover = coverArt->ToTexture(Scaled(kCoverWidth, scale), Scaled(kCoverHeight, scale));
  DrawFrame(*cover, scale);
  return cover;
}

void LetterCover(Texture& cover, const std::string& name, float scale) {
  Letter(cover, name, 108, {44, 40}, {kCoverWidth - 88, 180}, scale);
}

std::vector<MaterialPtr> PaintBox(const std::string& folder, const std::string& name) {
  const BoxArt art = TakeArt(folder);
  const Pixel sky = SkyOf(*art.cover, art.scale);
  LetterCover(*art.cover, name, art.scale);
  const MaterialPtr front = Material::Lit(Color::White(), art.cover);
  front->SetFloat(Material::kGloss, 0.08F);
  return {front, Material::Lit(Color::White(), LetterSpine(name, *art.lyingSpine, art.scale)),
          Material::Lit(Color::White(), std::make_shared<Texture>(1, 1, sky))};
}

void PaintBoxArtAhead() {
  struct Order {
    SpritePtr coverArt;
    runtime::TaskCompletionSource<BoxArt> art;
  };
  auto& ahead = Static<ArtAhead>().byFolder;
  std::array<std::vector<Order>, kPainters> painters;
  const float scale = ShelfScale();
  std::size_t count = 0;
  for (const CatalogGameboxData& title : ldg::catalog::BuiltInTitles()) {
    const std::string folder = FolderOf(title);
    const SpritePtr coverArt = CoverArtOf(folder);
    if (!coverArt || ahead.contains(folder)) continue;
    Order& order = painters[count++ % kPainters].emplace_back(Order{coverArt, {}});
    ahead.emplace(folder, order.art.GetTask());
  }
  for (std::vector<Order>& orders : painters) {
    if (orders.empty()) continue;
    runtime::RunInBackground([orders = std::move(orders), scale](const std::stop_token& stop) {
      // The first picture needs none of them.
      runtime::WaitWhileDriversLoad();
      for (const Order& order : orders) {
        if (stop.stop_requested()) {
          order.art.SetCanceled();
        } else {
          order.art.SetOutcomeOf([&] { return PaintArt(order.coverArt, scale); });
        }
      }
    });
  }
}

}  // namespace hub::room
