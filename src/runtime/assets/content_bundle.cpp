#include "runtime/assets/content_bundle.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>

#include "runtime/assets/image_codec.h"
#include "runtime/core/exceptions.h"
#include "runtime/core/unicode.h"
#include "runtime/device/files.h"

namespace runtime {
namespace {

namespace fs = std::filesystem;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using EntryReader = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

/// A fixed date, so that the same entries always pack to the same bytes.
constexpr zip_uint16_t kEntryDate = (20 << 9) | (1 << 5) | 1;

Source SourceOver(std::string_view bytes) {
  return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

Archive OpenArchive(const Source& source, int flags) {
  Archive archive(source ? zip_open_from_source(source.get(), flags, nullptr) : nullptr, zip_discard);
  if (archive) {
    zip_source_keep(source.get());
  }
  return archive;
}

bool StaysInside(std::string name) {
  std::ranges::replace(name, '\\', '/');
  const fs::path path(name);
  return !name.empty() && !path.is_absolute() && name.find(':') == std::string::npos &&
         std::ranges::find(path, "..") == path.end();
}

/// Reads to the end, where the checksum is tested; the sizes that the archive claims are not trusted.
std::optional<std::string> ReadEntry(zip_t* archive, zip_uint64_t index, std::uint64_t limit) {
  const EntryReader reader(zip_fopen_index(archive, index, 0), zip_fclose);
  std::string bytes;
  std::array<char, 16384> chunk{};
  while (reader && bytes.size() <= limit) {
    const zip_int64_t count = zip_fread(reader.get(), chunk.data(), chunk.size());
    if (count == 0) return bytes;
    if (count < 0) break;
    bytes.append(chunk.data(), count);
  }
  return std::nullopt;
}

}  // namespace

BundleResult ContentBundle::FromBytes(std::string_view zip, std::uint32_t crc) {
  if (crc != 0 && crc != Crc(zip)) return {.error = "The bundle's checksum is wrong."};
  const Archive archive = OpenArchive(SourceOver(zip), ZIP_RDONLY);
  if (zip.empty() || !archive) return {.error = "The bundle is damaged."};

  Entries entries;
  std::uint64_t room = kLargestUnpackedSize;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
    const char* stored = zip_get_name(archive.get(), index, 0);
    const std::string name = stored != nullptr ? stored : "";
    if (!StaysInside(name)) return {.error = "The bundle's entry \"" + name + "\" lies outside it."};
    if (name.ends_with('/')) continue;

    auto bytes = ReadEntry(archive.get(), index, room);
    if (!bytes) return {.error = "The bundle's entry \"" + name + "\" is damaged or too large."};
    room -= bytes->size();
    entries.emplace(name, std::move(*bytes));
  }
  return {.bundle = std::make_shared<ContentBundle>(std::move(entries))};
}

BundleResult ContentBundle::FromFile(const fs::path& file) {
  const auto zip = TryReadFile(file);
  BundleResult result = zip ? FromBytes(*zip) : BundleResult{.error = "The bundle is missing."};
  if (!result.bundle) {
    result.error = file.string() + ": " + result.error;
  }
  return result;
}

std::string ContentBundle::Pack(const Entries& entries) {
  const auto require = [](bool succeeded) {
    if (!succeeded) throw InvalidOperationException("Could not pack a bundle.");
  };
  const Source memory = SourceOver({});
  Archive archive = OpenArchive(memory, ZIP_TRUNCATE);
  require(archive && !entries.empty());
  for (const auto& [name, bytes] : entries) {
    Source content = SourceOver(bytes);
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
    require(index >= 0);
    std::ignore = content.release();
    zip_file_set_dostime(archive.get(), index, 0, kEntryDate, 0);
  }
  require(zip_close(archive.get()) == 0);
  std::ignore = archive.release();

  zip_stat_t status{};
  require(zip_source_stat(memory.get(), &status) == 0 && zip_source_open(memory.get()) == 0);
  std::string zip(status.size, '\0');
  require(zip_source_read(memory.get(), zip.data(), zip.size()) == std::ssize(zip));
  return zip;
}

std::uint32_t ContentBundle::Crc(std::string_view zip) {
  return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(zip.data()), zip.size()));
}

std::vector<std::string> ContentBundle::EntryNames() const {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : entries) {
    names.push_back(name);
  }
  return names;
}

bool ContentBundle::Contains(std::string_view name) const { return find(name) != entries.end(); }

std::optional<std::string> ContentBundle::PathOf(std::string_view name) const {
  const auto entry = find(name);
  return entry != entries.end() ? std::optional(entry->first) : std::nullopt;
}

std::optional<std::string> ContentBundle::LoadText(std::string_view name) const {
  const auto entry = find(name);
  return entry != entries.end() ? std::optional(entry->second) : std::nullopt;
}

std::vector<TextAsset> ContentBundle::LoadAllTexts() const {
  std::vector<TextAsset> texts;
  for (const auto& [name, bytes] : entries) {
    if (name.ends_with(".txt") || name.ends_with(".json")) {
      texts.push_back({fs::path(name).stem().string(), bytes});
    }
  }
  return texts;
}

SpritePtr ContentBundle::LoadSprite(std::string_view name) {
  const auto entry = find(name);
  if (entry == entries.end()) return nullptr;

  const auto [cached, isNew] = sprites.try_emplace(entry->first);
  if (isNew) {
    cached->second = DecodeSprite(fs::path(entry->first).stem().string(), entry->second);
    if (!cached->second) {
      Log::Error("The bundled image " + entry->first + " is damaged.");
    }
  }
  return cached->second;
}

void ContentBundle::Unload() {
  entries.clear();
  sprites.clear();
}

ContentBundle::Entries::const_iterator ContentBundle::find(std::string_view name) const {
  if (const auto exact = entries.find(std::string(name)); exact != entries.end()) return exact;

  return std::ranges::find_if(entries, [&](const auto& entry) {
    const fs::path path(entry.first);
    const std::array spellings = {path, fs::path(path).replace_extension(), path.filename(), path.stem()};
    return std::ranges::any_of(spellings, [&](const fs::path& spelling) {
      return unicode::EqualsIgnoreCase(spelling.string(), name);
    });
  });
}

}  // namespace runtime
