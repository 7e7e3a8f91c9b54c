/*
 * Opens one font twice, with HarfBuzz to shape text and with FreeType to paint glyphs; the glyph
 * ids that shaping returns are those that Paint takes. Shaping works in ems and knows no pixel
 * size, which comes in only with painting. OnAtlas rounds size and pen position to steps and keeps
 * what Paint made for them until the atlas changes its generation.
 */
#include "runtime/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "runtime/assets/atlas.h"

namespace runtime {
namespace {

using Buffer = std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)>;

// The shaper's scale is fixed, so an advance of 2048 reads as 0.5 em at whatever size the text is
// drawn.
constexpr int kShapingUnitsPerEm = 4096;
constexpr float kTypicalCapHeight = 0.7F;
constexpr float kSizeStepsPerPixel = 4;
constexpr float kPenStepsPerPixel = 3;
/// Larger glyphs do not profit from being placed between pixels.
constexpr float kLargestFinelyPlacedSize = 36;
constexpr float kLargestPixelSize = 1024;

constexpr hb_feature_t Feature(hb_tag_t tag, std::uint32_t value) {
  return {tag, value, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// HarfBuzz applies liga and calt unless told otherwise, so they have to be switched off by name.
// LigatureOf passes no features and so keeps the defaults.
constexpr std::array kTextFeatures = {Feature(HB_TAG('l', 'i', 'g', 'a'), 0),
                                      Feature(HB_TAG('c', 'a', 'l', 't'), 0),
                                      Feature(HB_TAG('l', 'n', 'u', 'm'), 1)};

float ToEms(hb_position_t length) { return static_cast<float>(length) / kShapingUnitsPerEm; }

float CapHeightOf(hb_font_t* shaper) {
  hb_position_t height = 0;
  hb_ot_metrics_get_position(shaper, HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
  // A font that states no positive cap height gets the typical one.
  return height > 0 ? ToEms(height) : kTypicalCapHeight;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(FT_LibraryRec_* library, const std::string& file, int index) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.c_str(), index, &face) != 0) return nullptr;
  // Paint scales and shifts outlines, which a bitmap font lacks. No FontFace has taken the face
  // over yet, so it is closed here.
  if (!FT_IS_SCALABLE(face)) {
    FT_Done_Face(face);
    return nullptr;
  }

  hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
  hb_face_t* tables = hb_face_create(blob, index);
  hb_font_t* shaper = hb_font_create(tables);
  // HarfBuzz counts references: the font holds its face and the face its blob. Once these two are
  // let go, destroying the font in the destructor frees all three.
  hb_face_destroy(tables);
  hb_blob_destroy(blob);
  hb_font_set_scale(shaper, kShapingUnitsPerEm, kShapingUnitsPerEm);
  return std::make_unique<FontFace>(face, shaper);
}

FontFace::FontFace(FT_FaceRec_* face, hb_font_t* shaper)
    : face(face), shaper(shaper), capHeight(CapHeightOf(shaper)) {}

FontFace::~FontFace() {
  hb_font_destroy(shaper);
  FT_Done_Face(face);
}

bool FontFace::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(shaper, character, &glyph) != 0;
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text, int first, int count,
                                         TextDirection direction) const {
  const Buffer buffer(hb_buffer_create(), hb_buffer_destroy);
  // The whole text is passed with the range to shape. Clusters therefore count from the start of
  // the text and not from `first`, and can be stored as character positions as they are.
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                      static_cast<int>(text.size()), first, count);
  hb_buffer_set_direction(buffer.get(),
                          direction == TextDirection::LeftToRight ? HB_DIRECTION_LTR : HB_DIRECTION_RTL);
  // Fills in only what is still unset, such as the script, so the direction given above stands.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(shaper, buffer.get(), kTextFeatures.data(), kTextFeatures.size());

  unsigned length = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &length);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<ShapedGlyph> glyphs;
  glyphs.reserve(length);
  for (unsigned i = 0; i < length; ++i) {
    glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster), ToEms(positions[i].x_advance),
                      ToEms(positions[i].x_offset), ToEms(positions[i].y_offset)});
  }
  return glyphs;
}

std::uint32_t FontFace::LigatureOf(std::string_view word) const {
  const Buffer buffer(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_add_utf8(buffer.get(), word.data(), static_cast<int>(word.size()), 0, -1);
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(shaper, buffer.get(), nullptr, 0);

  unsigned length = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &length);
  // A word of one byte gives one glyph without any ligature, so it does not count. A longer word
  // that stays several glyphs gives 0 as well.
  return length == 1 && word.size() > 1 ? infos->codepoint : 0;
}

GlyphImage FontFace::Paint(std::uint32_t glyph, float pixelSize, float penFraction) const {
  // FreeType takes sizes in 64ths of a point, and at 72 dots per inch a point is a pixel: 12.5
  // pixels become 800.
  const auto size = std::lround(std::clamp(pixelSize, 1.0F, kLargestPixelSize) * 64);
  // Light hinting moves outlines only vertically, so the shift below keeps its meaning. Embedded
  // bitmaps are refused because they have no outline to shift.
  if (FT_Set_Char_Size(face, 0, size, 72, 72) != 0 ||
      FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  FT_Outline_Translate(&face->glyph->outline, std::lround(penFraction * 64), 0);
  // A reference into the glyph slot, so the checks after rendering see the bitmap that rendering
  // puts there.
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0 || bitmap.width == 0 || bitmap.rows == 0) {
    return {};
  }

  // A clear margin keeps the edges smooth when the text is turned or scaled.
  const int width = static_cast<int>(bitmap.width);
  const int height = static_cast<int>(bitmap.rows);
  auto texture = std::make_shared<Texture>(width + 2, height + 2, Pixel{255, 255, 255, 0});
  for (int y = 0; y < height; ++y) {
    // Rows lie `pitch` bytes apart, which need not equal the width.
    const unsigned char* coverage = bitmap.buffer + std::ptrdiff_t{y} * bitmap.pitch;
    const auto row = texture->EditRow(y + 1);
    for (int x = 0; x < width; ++x) {
      row[x + 1].a = coverage[x];
    }
  }
  // The margin moves the corner out by one pixel each way: a bitmap at left 2 and top 9 is
  // returned with 1 and 10.
  return {TextureRegion::Whole(std::move(texture)), face->glyph->bitmap_left - 1,
          face->glyph->bitmap_top + 1};
}

const GlyphImage& FontFace::OnAtlas(std::uint32_t glyph, float pixelSize, float penFraction) {
  Atlas& atlas = Atlas::Shared();
  // Regions from an earlier generation no longer hold, so the images are dropped together.
  if (atlasGeneration != atlas.Generation()) {
    atlasGeneration = atlas.Generation();
    images.clear();
  }

  const float sizeStep = std::round(std::clamp(pixelSize, 1.0F, kLargestPixelSize) * kSizeStepsPerPixel);
  const float penStep =
      pixelSize > kLargestFinelyPlacedSize ? 0 : std::floor(penFraction * kPenStepsPerPixel);
  // The pen step, 0 to 2, fills the low 8 bits, the size step, at most 4096, the 24 above, and the
  // glyph the upper half. Size 14.3 gives step 57, and a pen at 0.5 gives step 1.
  const std::uint64_t key = std::uint64_t{glyph} << 32 | static_cast<std::uint64_t>(sizeStep) << 8 |
                            static_cast<std::uint64_t>(penStep);
  const auto [entry, isNew] = images.try_emplace(key);
  GlyphImage& image = entry->second;
  if (isNew) {
    // Painted at the rounded values, here 14.25 pixels and a third, so that the image suits every
    // request with this key. A blank one is kept too and not painted again.
    image = Paint(glyph, sizeStep / kSizeStepsPerPixel, penStep / kPenStepsPerPixel);
    if (image.region.texture) {
      image.region = atlas.Add(image.region.texture);
    }
  }
  return image;
}

}  // namespace runtime
