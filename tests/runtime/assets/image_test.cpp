/*
 * Checks pictures from their encoded bytes to the pixels that are shown. DecodeImage gives a plain
 * texture, while DecodeSprite gives art that is painted for a density when a region is asked for
 * and then kept in the shared atlas. The tests tell a repeated painting from a reused one by
 * counting calls or comparing revisions and positions. Expected pixels follow from simple shapes,
 * mostly a drawing whose left half is red and whose right half is clear.
 */
#include <atomic>
#include <latch>
#include <vector>

#include "runtime/assets/atlas.h"
#include "runtime/assets/image_codec.h"
#include "runtime/core/task.h"
#include "support/runtime_test.h"

namespace runtime {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
// There is no width or height, so the size of 20 by 10 has to come from the view box. The
// stroke-width in front must not be taken for a width, which would give 3.
constexpr std::string_view kRedLeftHalf =
    R"(<svg stroke-width="3" viewBox="0 0 20 10" data-border="1 2 3 4"><rect width="10" height="10" fill="#f00"/></svg>)";

using ImageTest = RuntimeTest;

TEST_F(ImageTest, PngKeepsEveryPixel) {
  // The fill is translucent because a detour through colours multiplied by alpha would lose it: 10
  // * 40 / 255 is about 1.6, which no longer rounds back to 10. The odd pixel in a corner reveals
  // swapped rows or columns.
  Texture picture(3, 2, {10, 20, 30, 40});
  picture.EditRow(0)[2] = kRed;

  const TexturePtr decoded = DecodeImage(EncodePng(picture));

  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Width(), 3);
  EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), picture.Pixels()));
}

TEST_F(ImageTest, DamagedBytesGiveNothing) {
  const std::string png = EncodePng(Texture(16, 16, kRed));
  // Besides bytes that are no picture, this covers a drawing without a size, one cut off inside
  // its rect tag, and one whose size is far too large to paint.
  for (const std::string& bytes : {std::string(), std::string("not a picture"), png.substr(0, png.size() / 2),
                                   std::string("<svg></svg>"), std::string(kRedLeftHalf.substr(0, 90)),
                                   std::string(R"(<svg width="1e9" height="1e9"></svg>)")}) {
    EXPECT_FALSE(DecodeImage(bytes)) << bytes;
    EXPECT_FALSE(DecodeSprite("x", bytes)) << bytes;
  }
}

TEST_F(ImageTest, VectorArtIsPaintedForTheDensityShown) {
  const SpritePtr art = DecodeSprite("half", kRedLeftHalf);
  ASSERT_TRUE(art);
  EXPECT_EQ(art->Width(), 20);
  // The fourth number of data-border is the top one.
  EXPECT_EQ(art->Border().top, 4);

  // Density 4 makes the 20 units 80 pixels wide, so red fills columns 0 to 39 and column 40 is the
  // first clear one. Positions are relative to the region, which lies somewhere within a shared
  // texture.
  const TextureRegion dense = art->Region(4);
  EXPECT_EQ(dense.width, 80);
  EXPECT_EQ(dense.texture->At(dense.x + 39, dense.y), kRed);
  EXPECT_EQ(dense.texture->At(dense.x + 40, dense.y).a, 0);
  // AlphaAt takes fractions of the picture, not pixels: a quarter across is red, three quarters
  // across is clear.
  EXPECT_EQ(art->AlphaAt(0.25F, 0.5F), 1);
  EXPECT_EQ(art->AlphaAt(0.75F, 0.5F), 0);

  // The painting for density 4 also serves 3.5. An unchanged revision proves that nothing was
  // drawn into the texture again.
  const auto revision = dense.texture->Revision();
  EXPECT_EQ(art->Region(3.5F).x, dense.x);
  EXPECT_EQ(dense.texture->Revision(), revision);
  // The drawing is stretched to the size asked for. Kept in proportion it would be 10 by 5, and
  // the last of the 30 rows would be clear.
  EXPECT_EQ(art->ToTexture(10, 30)->At(2, 29), kRed);
}

TEST_F(ImageTest, ArtPaintedAheadServesTheDensityItWasPaintedFor) {
  // Atomic because PaintAhead may call the painter on a worker while the test goes on.
  std::atomic<int> paintings = 0;
  const auto art = std::make_shared<Sprite>("counted", 20, 10, [&](int width, int height) {
    ++paintings;
    return std::make_shared<Texture>(width, height, kRed);
  });

  art->PaintAhead(4);
  art->PaintAhead(3.5F);  // served by the painting under way
  // The width is 80 rather than 76, the 3.8 * 20 of a painting of its own: the region comes from
  // the painting begun for density 4.
  const TextureRegion dense = art->Region(3.8F);
  EXPECT_EQ(dense.width, 80);
  EXPECT_EQ(dense.texture->At(dense.x + 79, dense.y + 39), kRed);
  EXPECT_EQ(art->Region(4).x, dense.x);
  EXPECT_EQ(paintings, 1);

  art->PaintAhead(4);  // already painted
  // Density 1 is too far below 4 to share its painting, so this is the second one; the PaintAhead
  // before it added none.
  EXPECT_EQ(art->Region(1).width, 20);
  EXPECT_EQ(paintings, 2);
}

TEST_F(ImageTest, ArtIsPaintedOnSeveralWorkersAtOnce) {
  // The painters share the decoder's pixel formats, so they start together to meet there.
  constexpr int kPainters = 4;
  const SpritePtr art = DecodeSprite("half", kRedLeftHalf);
  // Shared ownership keeps the latch alive for as long as a worker still holds it.
  const auto start = std::make_shared<std::latch>(kPainters);
  std::vector<Task<bool>> painters;
  for (int painter = 1; painter <= kPainters; ++painter) {
    // The width is captured by value, as the loop variable moves on while the workers run. Widths
    // from 100 to 400 at half the height keep the drawing's proportions.
    painters.push_back(RunInBackground([art, start, width = 100 * painter] {
      start->arrive_and_wait();
      bool right = true;
      for (int round = 0; round < 20; ++round) {
        const TexturePtr painted = art->ToTexture(width, width / 2);
        right = right && painted->At(0, 0) == kRed && painted->At(width - 1, 0).a == 0;
      }
      return right;
    }));
  }
  // Each worker just returns its verdict, and the expectations are raised here on the test's own
  // thread.
  for (const Task<bool>& painter : painters) {
    painter.Wait();
    EXPECT_TRUE(painter.Result());
  }
}

TEST_F(ImageTest, LargeArtIsPaintedInBandsThatMeetWithoutASeam) {
  // The same drawing, once with a view box, which lets it be cut into bands, and once without. Its edges run
  // along the rows and columns: the reader steps along a slanted edge from where it starts, so that one may
  // fall a pixel apart between a band and the whole.
  const std::string shapes =
      R"svg(<defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="300">)svg"
      R"svg(<stop offset="0" stop-color="#204060"/><stop offset="1" stop-color="#e0a040"/></linearGradient></defs>)svg"
      R"svg(<rect width="400" height="300" fill="url(#g)"/>)svg"
      R"svg(<rect x="50.5" y="101.3" width="300" height="87.7" fill="#102010" fill-opacity="0.7"/>)svg"
      R"svg(<rect x="10" y="0" width="7.4" height="300" fill="#f0e0c0"/></svg>)svg";
  const SpritePtr banded =
      DecodeSprite("banded", R"svg(<svg width="400" height="300" viewBox="0 0 400 300">)svg" + shapes);
  const SpritePtr whole = DecodeSprite("whole", R"svg(<svg width="400" height="300">)svg" + shapes);
  ASSERT_TRUE(banded && whole);

  // Three times the drawing's size puts edges between pixels, such as 101.3 * 3 = 303.9, so
  // blended edges are compared too. The gradient runs downwards over the full height, so a band
  // that began it afresh would stand out.
  const TexturePtr cut = banded->ToTexture(1200, 900);
  const TexturePtr uncut = whole->ToTexture(1200, 900);
  ASSERT_EQ(cut->Height(), 900);
  // The largest difference in one channel of one pixel. Two steps of 255 are allowed for rounding.
  int worst = 0;
  for (int row = 0; row < 900; ++row) {
    for (int column = 0; column < 1200; ++column) {
      const Pixel a = cut->At(column, row);
      const Pixel b = uncut->At(column, row);
      worst = std::max(
          {worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    }
  }
  EXPECT_LE(worst, 2);
}

TEST_F(ImageTest, ClearPixelsDoNotDarkenAScaledEdge) {
  // The other pixel stays clear. Colour has to be weighted by alpha: a plain average would halve
  // the red to 128, whereas here just the alpha is halved, from 255 to 127.5, rounded up.
  Texture picture(2, 1);
  picture.EditRow(0)[0] = kRed;
  EXPECT_EQ(ScaleImage(picture, 1, 1)->At(0, 0), (Pixel{255, 0, 0, 128}));
}

TEST_F(ImageTest, OnlyChangedRowsAreReported) {
  Texture picture(4, 8);
  const auto seen = picture.Revision();
  // Revision 0 stands for having seen nothing, so all rows count as changed.
  EXPECT_EQ(picture.RowsChangedSince(0).count, 8);
  EXPECT_EQ(picture.RowsChangedSince(seen).count, 0);

  // The pasted picture sticks out on the left, the right and below. Of its rows 6 to 9 the target
  // has just 6 and 7, and only those may be reported.
  picture.Paste(Texture(9, 4, kRed), -1, 6);

  EXPECT_EQ(picture.RowsChangedSince(seen).first, 6);
  EXPECT_EQ(picture.RowsChangedSince(seen).count, 2);
}

TEST_F(ImageTest, AFullAtlasLeavesOldRegionsIntactAndArtMovesOn) {
  const SpritePtr art = DecodeSprite("half", kRedLeftHalf);
  const TextureRegion before = art->Region(1);
  // The generation moves on when the atlas has no room left. This relies on the count starting at
  // 0, since otherwise nothing would be added.
  while (Atlas::Shared().Generation() == 0) {
    Atlas::Shared().Add(std::make_shared<Texture>(300, 300));
  }

  EXPECT_EQ(before.texture->At(before.x, before.y), kRed);
  // The old region keeps its texture alive and unchanged, while the same art asked for again is
  // placed in the new one. The white sprite has to move there as well.
  EXPECT_NE(art->Region(1).texture, before.texture);
  EXPECT_EQ(art->Region(1).texture, Sprite::White()->Region(1).texture);
}

}  // namespace
}  // namespace runtime
