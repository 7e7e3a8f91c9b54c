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
constexpr std::string_view kRedLeftHalf =
    R"(<svg stroke-width="3" viewBox="0 0 20 10" data-border="1 2 3 4"><rect width="10" height="10" fill="#f00"/></svg>)";

using ImageTest = RuntimeTest;

TEST_F(ImageTest, PngKeepsEveryPixel) {
  Texture picture(3, 2, {10, 20, 30, 40});
  picture.EditRow(0)[2] = kRed;

  const TexturePtr decoded = DecodeImage(EncodePng(picture));

  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Width(), 3);
  EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), picture.Pixels()));
}

TEST_F(ImageTest, DamagedBytesGiveNothing) {
  const std::string png = EncodePng(Texture(16, 16, kRed));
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
  EXPECT_EQ(art->Border().top, 4);

  const TextureRegion dense = art->Region(4);
  EXPECT_EQ(dense.width, 80);
  EXPECT_EQ(dense.texture->At(dense.x + 39, dense.y), kRed);
  EXPECT_EQ(dense.texture->At(dense.x + 40, dense.y).a, 0);
  EXPECT_EQ(art->AlphaAt(0.25F, 0.5F), 1);
  EXPECT_EQ(art->AlphaAt(0.75F, 0.5F), 0);

  const auto revision = dense.texture->Revision();
  EXPECT_EQ(art->Region(3.5F).x, dense.x);
  EXPECT_EQ(dense.texture->Revision(), revision);
  EXPECT_EQ(art->ToTexture(10, 30)->At(2, 29), kRed);
}

TEST_F(ImageTest, ArtPaintedAheadServesTheDensityItWasPaintedFor) {
  std::atomic<int> paintings = 0;
  const auto art = std::make_shared<Sprite>("counted", 20, 10, [&](int width, int height) {
    ++paintings;
    return std::make_shared<Texture>(width, height, kRed);
  });

  art->PaintAhead(4);
  art->PaintAhead(3.5F);  // served by the painting under way
  const TextureRegion dense = art->Region(3.8F);
  EXPECT_EQ(dense.width, 80);
  EXPECT_EQ(dense.texture->At(dense.x + 79, dense.y + 39), kRed);
  EXPECT_EQ(art->Region(4).x, dense.x);
  EXPECT_EQ(paintings, 1);

  art->PaintAhead(4);  // already painted
  EXPECT_EQ(art->Region(1).width, 20);
  EXPECT_EQ(paintings, 2);
}

TEST_F(ImageTest, ArtIsPaintedOnSeveralWorkersAtOnce) {
  // The painters share the decoder's pixel formats, so they start together to meet there.
  constexpr int kPainters = 4;
  const SpritePtr art = DecodeSprite("half", kRedLeftHalf);
  const auto start = std::make_shared<std::latch>(kPainters);
  std::vector<Task<bool>> painters;
  for (int painter = 1; painter <= kPainters; ++painter) {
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
  for (const Task<bool>& painter : painters) {
    painter.Wait();
    EXPECT_TRUE(painter.Result());
  }
}

TEST_F(ImageTest, ClearPixelsDoNotDarkenAScaledEdge) {
  Texture picture(2, 1);
  picture.EditRow(0)[0] = kRed;
  EXPECT_EQ(ScaleImage(picture, 1, 1)->At(0, 0), (Pixel{255, 0, 0, 128}));
}

TEST_F(ImageTest, OnlyChangedRowsAreReported) {
  Texture picture(4, 8);
  const auto seen = picture.Revision();
  EXPECT_EQ(picture.RowsChangedSince(0).count, 8);
  EXPECT_EQ(picture.RowsChangedSince(seen).count, 0);

  picture.Paste(Texture(9, 4, kRed), -1, 6);

  EXPECT_EQ(picture.RowsChangedSince(seen).first, 6);
  EXPECT_EQ(picture.RowsChangedSince(seen).count, 2);
}

TEST_F(ImageTest, AFullAtlasLeavesOldRegionsIntactAndArtMovesOn) {
  const SpritePtr art = DecodeSprite("half", kRedLeftHalf);
  const TextureRegion before = art->Region(1);
  while (Atlas::Shared().Generation() == 0) {
    Atlas::Shared().Add(std::make_shared<Texture>(300, 300));
  }

  EXPECT_EQ(before.texture->At(before.x, before.y), kRed);
  EXPECT_NE(art->Region(1).texture, before.texture);
  EXPECT_EQ(art->Region(1).texture, Sprite::White()->Region(1).texture);
}

}  // namespace
}  // namespace runtime
