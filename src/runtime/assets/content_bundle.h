#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets/asset_request.h"
#include "runtime/assets/sprite.h"

namespace runtime {

class ContentBundle;

/// Either a bundle or the reason why there is none.
struct BundleResult {
  std::shared_ptr<ContentBundle> bundle{};
  std::string error{};
};

/// Texts and pictures that travel together as one zip file. Nothing of it is ever unpacked to disk.
///
/// An entry is asked for by its path or by its file name, with or without the extension, in any case.
class ContentBundle {
 public:
  /// Each entry's bytes by its path.
  using Entries = std::map<std::string, std::string>;

  static constexpr std::uint64_t kLargestUnpackedSize = 256 << 20;

  /// Refuses what is damaged, unpacks to too much, or names an entry outside itself ("../x", "/x").
  /// A `crc` other than 0 must be the `Crc` of the bytes.
  static BundleResult FromBytes(std::string_view zip, std::uint32_t crc = 0);
  static BundleResult FromFile(const std::filesystem::path& file);

  static std::string Pack(const Entries& entries);
  static std::uint32_t Crc(std::string_view zip);

  explicit ContentBundle(Entries entries) : entries(std::move(entries)) {}

  std::vector<std::string> EntryNames() const;
  bool Contains(std::string_view name) const;
  /// The whole path of the entry that a name means.
  std::optional<std::string> PathOf(std::string_view name) const;
  /// The entry's bytes.
  std::optional<std::string> LoadText(std::string_view name) const;
  /// Every .txt and .json entry, in order of path.
  std::vector<TextAsset> LoadAllTexts() const;
  /// Null when there is no such entry; also, with an error in the log, when it is no picture.
  SpritePtr LoadSprite(std::string_view name);

  /// Empties the bundle. What was loaded from it lives on with those who hold it.
  void Unload();

 private:
  Entries::const_iterator find(std::string_view name) const;

  Entries entries;
  std::map<std::string, SpritePtr> sprites;
};

/// Downloaded bundles, kept between runs. Each address keeps only the version stored last.
namespace BundleCache {

bool Contains(std::string_view url, std::string_view version);
/// A copy that has been damaged is removed.
BundleResult Load(std::string_view url, std::string_view version, std::uint32_t crc = 0);
/// Opens a download, and keeps it only when it is sound.
BundleResult Store(std::string_view url, std::string_view version, std::string_view zip,
                   std::uint32_t crc = 0);
void Clear();

}  // namespace BundleCache

}  // namespace runtime
