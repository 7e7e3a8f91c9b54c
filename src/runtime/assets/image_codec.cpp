#include "runtime/assets/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <locale>
#include <optional>
#include <sstream>

#include "runtime/core/exceptions.h"
#include "runtime/core/statics.h"
#include "runtime/core/task.h"

namespace runtime {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// SDL keeps one record for each pixel format, shared by the surfaces of that format: the first surface makes
/// it and the last one frees it, under a lock of SDL's own that the thread sanitizer cannot see. Holding the
/// formats that decoding and painting use, from before their first surface until the runtime ends, means that
/// no painter makes or frees one of those records while another reads it.
///
/// SDL also works out, once and without a lock, which processor features it may use and so on what boundary
/// a new surface's pixels start, and its image reader sets up each of its formats on the first picture of
/// that format in the same way; painters and readers that start together would otherwise meet there, one
/// reading what another is still writing.
class PixelFormats {
 public:
  PixelFormats() {
    SDL_SIMDGetAlignment();
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  }
  PixelFormats(const PixelFormats&) = delete;
  PixelFormats& operator=(const PixelFormats&) = delete;
  ~PixelFormats() {
    for (SDL_PixelFormat* format : held) {
      SDL_FreeFormat(format);
    }
  }

 private:
  std::array<SDL_PixelFormat*, 2> held{SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32),
                                       SDL_AllocFormat(SDL_PIXELFORMAT_RGB24)};
};

/// Before any surface is made.
void HoldPixelFormats() { Static<PixelFormats>(); }

Stream OpenStream(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

TexturePtr TakeSurface(SDL_Surface* decoded) {
  const Surface source(decoded, SDL_FreeSurface);
  if (!source || std::min(source->w, source->h) < 1 || std::max(source->w, source->h) > Texture::kMaxSide) {
    return nullptr;
  }
  // Painted art comes in this format already, and a copy of a large picture is costly.
  Surface converted(nullptr, SDL_FreeSurface);
  if (source->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(source.get())) {
    converted.reset(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return nullptr;
  }
  const SDL_Surface* rgba = converted ? converted.get() : source.get();

  auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    const auto row = texture->EditRow(y);
    std::memcpy(row.data(), static_cast<const char*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch,
                row.size_bytes());
  }
  return texture;
}

TexturePtr DecodeBitmap(std::string_view bytes) {
  HoldPixelFormats();
  const Stream stream = OpenStream(bytes);
  if (!stream) return nullptr;
  if (IMG_isPNG(stream.get()) != 0) return TakeSurface(IMG_LoadPNG_RW(stream.get()));
  if (IMG_isJPG(stream.get()) != 0) return TakeSurface(IMG_LoadJPG_RW(stream.get()));
  return nullptr;
}

/// The numbers at the start of an attribute's value.
std::vector<float> NumbersOf(std::string_view tag, const std::string& attribute) {
  std::vector<float> numbers;
  for (auto at = tag.find(attribute + '='); at != std::string_view::npos;
       at = tag.find(attribute + '=', at + 1)) {
    if (SDL_isspace(tag[at - 1]) == 0) continue;
    std::istringstream value{std::string(tag.substr(std::min(at + attribute.size() + 2, tag.size())))};
    value.imbue(std::locale::classic());
    for (float number = 0; value >> number;) {
      numbers.push_back(number);
    }
    break;
  }
  return numbers;
}

/// The root tag of a drawing, from its first character up to its closing bracket.
std::string_view RootTag(std::string_view svg) {
  const auto start = svg.find("<svg");
  if (start == std::string_view::npos) return {};
  const auto end = svg.find('>', start);
  return end == std::string_view::npos ? std::string_view{} : svg.substr(start, end - start);
}

/// The drawing with a quoted attribute of its root tag set to `value`, or nothing if the tag lacks it.
std::optional<std::string> WithAttribute(std::string_view svg, std::string_view name,
                                         const std::string& value) {
  const std::string_view tag = RootTag(svg);
  const std::string opening = " " + std::string(name) + "=\"";
  const auto at = tag.find(opening);
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t first = static_cast<std::size_t>(tag.data() - svg.data()) + at + opening.size();
  const auto last = svg.find('"', first);
  if (last == std::string_view::npos) return std::nullopt;
  return std::string(svg.substr(0, first)).append(value).append(svg.substr(last));
}

std::string Numbers(std::initializer_list<float> numbers) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text.precision(9);
  for (const float number : numbers) {
    text << (text.tellp() > 0 ? " " : "") << number;
  }
  return text.str();
}

TexturePtr PaintWhole(std::string_view svg, int width) {
  return TakeSurface(IMG_LoadSizedSVG_RW(OpenStream(svg).get(), width, 0));
}

/// A large painting takes long on one thread: its rows are cut into bands that are painted side by side, each
/// by the drawing narrowed to the band.
constexpr int kPixelsOfABand = 96 * 1024;
constexpr int kMostBands = 8;

/// Paints the whole drawing `width` pixels wide, as the reader does.
TexturePtr PaintAtWidth(std::string_view svg, int width) {
  const std::string_view tag = RootTag(svg);
  const auto viewBox = NumbersOf(tag, "viewBox");
  const auto declaredWidth = NumbersOf(tag, "width");
  const auto declaredHeight = NumbersOf(tag, "height");
  if (viewBox.size() != 4 || declaredWidth.empty() || declaredHeight.empty() || viewBox[2] <= 0 ||
      declaredWidth.front() <= 0) {
    return PaintWhole(svg, width);
  }
  // As the reader works it out.
  const float scale = static_cast<float>(width) / declaredWidth.front();
  const int height = static_cast<int>(std::ceil(declaredHeight.front() * scale));
  const int bands = std::min(kMostBands, width * height / kPixelsOfABand);
  if (bands < 2) return PaintWhole(svg, width);

  // Drawing units in a row of pixels; a band is drawn a row deeper than it is kept, against rounding.
  const float unitsPerRow = viewBox[2] / static_cast<float>(width);
  std::vector<Task<TexturePtr>> paintings;
  std::vector<int> firstRows;
  for (int band = 0; band < bands; ++band) {
    const int first = height * band / bands;
    const int rows = height * (band + 1) / bands - first + 1;
    const float top = viewBox[1] + static_cast<float>(first) * unitsPerRow;
    const float deep = static_cast<float>(rows) * unitsPerRow;
    auto narrowed = WithAttribute(svg, "viewBox", Numbers({viewBox[0], top, viewBox[2], deep}));
    if (narrowed) {
      narrowed = WithAttribute(*narrowed, "height", Numbers({deep * declaredWidth.front() / viewBox[2]}));
    }
    if (!narrowed) return PaintWhole(svg, width);
    firstRows.push_back(first);
    paintings.push_back(
        RunInBackground([drawing = std::move(*narrowed), width] { return PaintWhole(drawing, width); }));
  }

  auto whole = std::make_shared<Texture>(width, height);
  for (std::size_t band = 0; band < paintings.size(); ++band) {
    paintings[band].Wait();
    const TexturePtr painted =
        paintings[band].Status() == TaskStatus::Succeeded ? paintings[band].Result() : nullptr;
    if (!painted || painted->Width() != width) return PaintWhole(svg, width);
    const int last = band + 1 < paintings.size() ? firstRows[band + 1] : height;
    for (int row = firstRows[band]; row < last && row - firstRows[band] < painted->Height(); ++row) {
      std::ranges::copy(painted->Row(row - firstRows[band]), whole->EditRow(row).begin());
    }
  }
  return whole;
}

/// The reader keeps the drawing's proportions, so other shapes are stretched from a larger painting.
TexturePtr PaintSvg(std::string_view svg, float aspect, int width, int height) {
  HoldPixelFormats();
  const int coveringWidth = std::max(width, static_cast<int>(static_cast<float>(height) * aspect));
  const TexturePtr painted = PaintAtWidth(svg, std::min(coveringWidth, Texture::kMaxSide));
  if (!painted) return std::make_shared<Texture>(width, height);

  const int spareRows = painted->Height() - height;
  if (painted->Width() - width > 1 || spareRows < 0 || spareRows > 1) {
    return ScaleImage(*painted, width, height);
  }
  if (painted->Width() == width && painted->Height() == height) return painted;
  auto exact = std::make_shared<Texture>(width, height);
  exact->Paste(*painted, 0, 0);
  return exact;
}

SpritePtr DecodeSvg(std::string name, std::string_view bytes) {
  const auto start = bytes.find("<svg");
  if (start == std::string_view::npos || bytes.rfind("</svg>") == std::string_view::npos) return nullptr;
  const std::string_view tag = bytes.substr(start, bytes.find('>', start) - start);

  const auto viewBox = NumbersOf(tag, "viewBox");
  const auto side = [&](const std::string& attribute, std::size_t viewBoxIndex) {
    if (const auto given = NumbersOf(tag, attribute); !given.empty()) return given.front();
    return viewBox.size() == 4 ? viewBox[viewBoxIndex] : 0;
  };
  const float width = side("width", 2);
  const float height = side("height", 3);
  if (std::min(width, height) < 1 || std::max(width, height) > Texture::kMaxSide) return nullptr;

  SpriteBorder border;
  if (const auto margins = NumbersOf(tag, "data-border"); margins.size() == 4) {
    border = {margins[0], margins[1], margins[2], margins[3]};
  }
  auto painter = [svg = std::string(bytes), aspect = width / height](int pixelWidth, int pixelHeight) {
    return PaintSvg(svg, aspect, pixelWidth, pixelHeight);
  };
  return std::make_shared<Sprite>(std::move(name), width, height, std::move(painter), border);
}

}  // namespace

TexturePtr DecodeImage(std::string_view bytes) {
  if (TexturePtr bitmap = DecodeBitmap(bytes)) return bitmap;
  const SpritePtr art = DecodeSvg({}, bytes);
  return art ? art->ToTexture(static_cast<int>(art->Width()), static_cast<int>(art->Height())) : nullptr;
}

SpritePtr DecodeSprite(std::string name, std::string_view bytes) {
  if (TexturePtr bitmap = DecodeBitmap(bytes)) {
    return std::make_shared<Sprite>(std::move(name), std::move(bitmap));
  }
  return DecodeSvg(std::move(name), bytes);
}

std::string EncodePng(const Texture& texture) {
  HoldPixelFormats();
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(texture.Pixels().data()), texture.Width(),
                                         texture.Height(), 32, texture.Width() * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);

  std::string png;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &png;
  sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  if (!surface || IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) {
    throw InvalidOperationException(std::string("Could not encode a PNG: ") + SDL_GetError());
  }
  return png;
}

}  // namespace runtime
