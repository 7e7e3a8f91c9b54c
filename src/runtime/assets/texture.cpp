#include "runtime/assets/texture.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "runtime/core/exceptions.h"

namespace runtime {
namespace {

int CheckedSide(int side) {
  if (side < 1 || side > Texture::kMaxSide) {
    throw ArgumentException("A texture's sides must be between 1 and 8192 pixels.");
  }
  return side;
}

Pixel* Allocate(std::size_t count, Pixel fill) {
  static_assert(std::is_trivially_copyable_v<Pixel> && sizeof(Pixel) == 4);
  const bool isClear = fill == Pixel{};
  auto* memory =
      static_cast<Pixel*>(isClear ? std::calloc(count, sizeof(Pixel)) : std::malloc(count * sizeof(Pixel)));
  if (memory == nullptr) throw std::bad_alloc();
  if (!isClear) {
    std::fill_n(memory, count, fill);
  }
  return memory;
}

std::uint64_t NextId() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

}  // namespace

Texture::Texture(int width, int height, Pixel fill)
    : width(CheckedSide(width)),
      height(CheckedSide(height)),
      id(NextId()),
      pixels(Allocate(offsetOfRow(height), fill)),
      rowRevisions(height, revision) {}

void Texture::Release::operator()(Pixel* memory) const { std::free(memory); }

std::span<const Pixel> Texture::Row(int y) const {
  return Pixels().subspan(offsetOfRow(std::clamp(y, 0, height - 1)), width);
}

Pixel Texture::At(int x, int y) const { return Row(y)[std::clamp(x, 0, width - 1)]; }

std::span<Pixel> Texture::EditRow(int y) {
  rowRevisions.at(y) = ++revision;
  return std::span(pixels.get() + offsetOfRow(y), width);
}

void Texture::Paste(const Texture& source, int x, int y) {
  const int left = std::max(x, 0);
  const int right = std::min(x + source.width, width);
  if (left >= right) return;

  for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
    std::ranges::copy(source.Row(row - y).subspan(left - x, right - left), EditRow(row).begin() + left);
  }
}

void Texture::Blend(int x, int y, Pixel color) {
  if (x < 0 || y < 0 || x >= width || y >= height || color.a == 0) return;
  Pixel& under = EditRow(y)[x];
  under = Over(under, color);
}

Pixel Over(Pixel under, Pixel over) {
  if (over.a == 0) return under;
  const int overWeight = over.a * 255;
  const int underWeight = under.a * (255 - over.a);
  const int total = overWeight + underWeight;
  const auto mix = [&](int above, int below) {
    return static_cast<std::uint8_t>((above * overWeight + below * underWeight + total / 2) / total);
  };
  return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b),
          static_cast<std::uint8_t>((total + 127) / 255)};
}

Texture::RowRange Texture::RowsChangedSince(std::uint64_t seenRevision) const {
  int first = 0;
  int end = height;
  while (first < end && rowRevisions[first] <= seenRevision) {
    ++first;
  }
  while (end > first && rowRevisions[end - 1] <= seenRevision) {
    --end;
  }
  return {first, end - first};
}

std::size_t Texture::offsetOfRow(int y) const { return static_cast<std::size_t>(y) * width; }

}  // namespace runtime
