/*
 * Reads and writes zip bundles wholly in memory, through libzip functions that are looked up at
 * run time. `FromBytes` checks and unpacks every entry before a bundle exists, so later lookups
 * never touch the archive. Those lookups share `find`, which accepts several spellings of a name.
 * Sprites are decoded on first request and kept by the bundle.
 */
#include "runtime/assets/content_bundle.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>

#include "runtime/assets/image_codec.h"
#include "runtime/core/exceptions.h"
#include "runtime/core/shared_library.h"
#include "runtime/core/unicode.h"
#include "runtime/device/files.h"

namespace runtime {
namespace {

namespace fs = std::filesystem;

/// The functions of libzip, which is loaded when the first bundle is opened rather than with the program, so
/// that the program starts sooner.
struct ZipLibrary {
  static const ZipLibrary& Get() {
    // Made once, by whichever thread comes first; one that fails throws, and the next call tries again.
    static const ZipLibrary zip = [] {
      const SharedLibrary library("libzip.so.4");
      ZipLibrary functions;
      library.Bind(functions.discard, "zip_discard");
      library.Bind(functions.close, "zip_close");
      library.Bind(functions.openFromSource, "zip_open_from_source");
      library.Bind(functions.getNumEntries, "zip_get_num_entries");
      library.Bind(functions.getName, "zip_get_name");
      library.Bind(functions.fopenIndex, "zip_fopen_index");
      library.Bind(functions.fread, "zip_fread");
      library.Bind(functions.fclose, "zip_fclose");
      library.Bind(functions.fileAdd, "zip_file_add");
      library.Bind(functions.fileSetDostime, "zip_file_set_dostime");
      library.Bind(functions.sourceBufferCreate, "zip_source_buffer_create");
      library.Bind(functions.sourceKeep, "zip_source_keep");
      library.Bind(functions.sourceFree, "zip_source_free");
      library.Bind(functions.sourceStat, "zip_source_stat");
      library.Bind(functions.sourceOpen, "zip_source_open");
      library.Bind(functions.sourceRead, "zip_source_read");
      return functions;
    }();
    return zip;
  }

  // Only the types come from the header, so calls are checked by the compiler without the program
  // being linked to libzip. Each pointer needs its `Bind` above before it can be called.
  decltype(&zip_discard) discard = nullptr;
  decltype(&zip_close) close = nullptr;
  decltype(&zip_open_from_source) openFromSource = nullptr;
  decltype(&zip_get_num_entries) getNumEntries = nullptr;
  decltype(&zip_get_name) getName = nullptr;
  decltype(&zip_fopen_index) fopenIndex = nullptr;
  decltype(&zip_fread) fread = nullptr;
  decltype(&zip_fclose) fclose = nullptr;
  decltype(&zip_file_add) fileAdd = nullptr;
  decltype(&zip_file_set_dostime) fileSetDostime = nullptr;
  decltype(&zip_source_buffer_create) sourceBufferCreate = nullptr;
  decltype(&zip_source_keep) sourceKeep = nullptr;
  decltype(&zip_source_free) sourceFree = nullptr;
  decltype(&zip_source_stat) sourceStat = nullptr;
  decltype(&zip_source_open) sourceOpen = nullptr;
  decltype(&zip_source_read) sourceRead = nullptr;
};

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using EntryReader = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

/// A fixed date, so that the same entries always pack to the same bytes.
constexpr zip_uint16_t kEntryDate = (20 << 9) | (1 << 5) | 1;

// The 0 tells libzip not to free the bytes. They stay the caller's and must outlive the source.
Source SourceOver(const ZipLibrary& zip, std::string_view bytes) {
  return {zip.sourceBufferCreate(bytes.data(), bytes.size(), 0, nullptr), zip.sourceFree};
}

Archive OpenArchive(const ZipLibrary& zip, const Source& source, int flags) {
  Archive archive(source ? zip.openFromSource(source.get(), flags, nullptr) : nullptr, zip.discard);
  if (archive) {
    // An opened archive takes over one reference to the source. This adds another, so that the
    // archive and the caller's `Source` can each give up their own. After a failed opening the
    // caller still has its only one.
    zip.sourceKeep(source.get());
  }
  return archive;
}

// Backslashes count as separators, so "..\x" is refused like "../x", and a colon rules out names
// such as "C:x". Only a whole part ".." is refused: "a..b" passes.
bool StaysInside(std::string name) {
  std::ranges::replace(name, '\\', '/');
  const fs::path path(name);
  return !name.empty() && !path.is_absolute() && name.find(':') == std::string::npos &&
         std::ranges::find(path, "..") == path.end();
}

/// Reads to the end, where the checksum is tested; the sizes that the archive claims are not trusted.
std::optional<std::string> ReadEntry(const ZipLibrary& zip, zip_t* archive, zip_uint64_t index,
                                     std::uint64_t limit) {
  const EntryReader reader(zip.fopenIndex(archive, index, 0), zip.fclose);
  std::string bytes;
  std::array<char, 16384> chunk{};
  // May read up to one chunk past the limit before it gives up. An entry of exactly `limit` bytes
  // still passes, because the next read returns 0.
  while (reader && bytes.size() <= limit) {
    const zip_int64_t count = zip.fread(reader.get(), chunk.data(), chunk.size());
    if (count == 0) return bytes;
    if (count < 0) break;
    bytes.append(chunk.data(), count);
  }
  return std::nullopt;
}

}  // namespace

BundleResult ContentBundle::FromBytes(std::string_view zip, std::uint32_t crc) {
  if (crc != 0 && crc != Crc(zip)) return {.error = "The bundle's checksum is wrong."};
  const ZipLibrary& library = ZipLibrary::Get();
  // The temporary source ends with this statement; the archive lives on by its own reference. It
  // reads straight from `zip`, without a copy.
  const Archive archive = OpenArchive(library, SourceOver(library, zip), ZIP_RDONLY);
  if (zip.empty() || !archive) return {.error = "The bundle is damaged."};

  Entries entries;
  // One allowance for all entries together: after an entry of 200 MiB, the next may unpack to 56
  // MiB at most.
  std::uint64_t room = kLargestUnpackedSize;
  for (zip_int64_t index = 0; index < library.getNumEntries(archive.get(), 0); ++index) {
    const char* stored = library.getName(archive.get(), index, 0);
    // An entry whose name can't be read becomes "", which `StaysInside` refuses.
    const std::string name = stored != nullptr ? stored : "";
    if (!StaysInside(name)) return {.error = "The bundle's entry \"" + name + "\" lies outside it."};
    // Folders have no bytes to keep, but their names are checked first like any other.
    if (name.ends_with('/')) continue;

    auto bytes = ReadEntry(library, archive.get(), index, room);
    if (!bytes) return {.error = "The bundle's entry \"" + name + "\" is damaged or too large."};
    room -= bytes->size();
    // When a path occurs twice, the first entry stays, though both use up room.
    entries.emplace(name, std::move(*bytes));
  }
  return {.bundle = std::make_shared<ContentBundle>(std::move(entries))};
}

BundleResult ContentBundle::FromFile(const fs::path& file) {
  const auto zip = TryReadFile(file);
  BundleResult result = zip ? FromBytes(*zip) : BundleResult{.error = "The bundle is missing."};
  if (!result.bundle) {
    // `FromBytes` does not know where its bytes came from, so the path is added here.
    result.error = file.string() + ": " + result.error;
  }
  return result;
}

// Builds the archive in a memory source and reads it back from there. Any failure throws, and the
// owning pointers free whatever is still theirs at that point.
std::string ContentBundle::Pack(const Entries& entries) {
  const auto require = [](bool succeeded) {
    if (!succeeded) throw InvalidOperationException("Could not pack a bundle.");
  };
  const ZipLibrary& library = ZipLibrary::Get();
  const Source memory = SourceOver(library, {});
  Archive archive = OpenArchive(library, memory, ZIP_TRUNCATE);
  // An empty map is refused, because libzip writes no archive without entries.
  require(archive && !entries.empty());
  for (const auto& [name, bytes] : entries) {
    Source content = SourceOver(library, bytes);
    const zip_int64_t index = library.fileAdd(archive.get(), name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
    require(index >= 0);
    // A successful `fileAdd` has taken over the source, so it must not be freed here as well. The
    // check comes first: after a failure the source is still ours to free.
    std::ignore = content.release();
    library.fileSetDostime(archive.get(), index, 0, kEntryDate, 0);
  }
  // This is where libzip reads the entries' bytes and writes the archive. Success also frees the
  // archive, hence the release; after a failure it still has to be discarded.
  require(library.close(archive.get()) == 0);
  std::ignore = archive.release();

  zip_stat_t status{};
  // The size is known only now that the archive has been closed. `memory` is still valid because
  // of the extra reference from `OpenArchive`.
  require(library.sourceStat(memory.get(), &status) == 0 && library.sourceOpen(memory.get()) == 0);
  std::string zip(status.size, '\0');
  require(library.sourceRead(memory.get(), zip.data(), zip.size()) == std::ssize(zip));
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
  // Hands out a copy, which `Unload` does not affect.
  return entry != entries.end() ? std::optional(entry->second) : std::nullopt;
}

std::vector<TextAsset> ContentBundle::LoadAllTexts() const {
  std::vector<TextAsset> texts;
  for (const auto& [name, bytes] : entries) {
    if (name.ends_with(".txt") || name.ends_with(".json")) {
      // Folder and extension are dropped, so "a/x.txt" and "b/x.json" both appear as "x".
      texts.push_back({fs::path(name).stem().string(), bytes});
    }
  }
  return texts;
}

SpritePtr ContentBundle::LoadSprite(std::string_view name) {
  const auto entry = find(name);
  if (entry == entries.end()) return nullptr;

  // Kept under the entry's full path, so that different spellings of a name share one sprite.
  const auto [cached, isNew] = sprites.try_emplace(entry->first);
  if (isNew) {
    cached->second = DecodeSprite(fs::path(entry->first).stem().string(), entry->second);
    // The null stays in the map, so a damaged picture is decoded and reported once, not at each
    // request.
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

// An exact path wins. Otherwise the entries are tried in order of path and the first match is
// taken: with "a/icon.png" and "b/icon.png", "icon" means the former.
ContentBundle::Entries::const_iterator ContentBundle::find(std::string_view name) const {
  if (const auto exact = entries.find(std::string(name)); exact != entries.end()) return exact;

  return std::ranges::find_if(entries, [&](const auto& entry) {
    const fs::path path(entry.first);
    // For "art/Icon.png" these are "art/Icon.png", "art/Icon", "Icon.png" and "Icon".
    const std::array spellings = {path, fs::path(path).replace_extension(), path.filename(), path.stem()};
    return std::ranges::any_of(spellings, [&](const fs::path& spelling) {
      return unicode::EqualsIgnoreCase(spelling.string(), name);
    });
  });
}

}  // namespace runtime
