/*
 * Parses key=value text into an ordered list of entries and a hash index from upper-cased key to
 * list position. The constructors and FromFileContents feed load, which cuts out lines for
 * loadLine, and add trims and stores each pair through slotOf. Get upper-cases its key in the same
 * way and reads through the index. Positions stay valid because entries are only ever appended.
 */
#include "engine/files/config_file.h"

#include <algorithm>
#include <array>

#include "engine/files/hfi_file_io.h"
#include "runtime/assets/asset_request.h"
#include "runtime/core/format.h"
#include "runtime/core/unicode.h"

namespace unicode = runtime::unicode;
namespace File = hfi::core::fileio::HFIFileIO::File;

ConfigFile::ConfigFile(const std::string& filepath) {
  // The empty test comes first because File::Exists throws on an empty path.
  if (filepath.empty() || !File::Exists(filepath)) return;
  const std::string text = File::ReadAllText(filepath);
  // A byte-order mark left in place would become part of the first key.
  load(std::string_view(text).substr(
      text.starts_with(unicode::kByteOrderMark) ? unicode::kByteOrderMark.size() : 0));
}

ConfigFile::ConfigFile(const std::shared_ptr<const runtime::TextAsset>& contents) {
  if (contents) {
    load(contents->text);
  }
}

ConfigFile ConfigFile::FromFileContents(std::string_view contents) {
  ConfigFile config;
  config.load(contents);
  return config;
}

namespace {

/// Keys are read in every frame, and are short and plain: those are upper-cased here in place, rather than
/// into a new string.
constexpr std::size_t kShortKey = 64;

bool IsShortAndPlain(std::string_view key) {
  return key.size() <= kShortKey && std::ranges::all_of(key, [](char c) { return (c & 0x80) == 0; });
}

}  // namespace

std::optional<std::string> ConfigFile::Get(std::string_view key) const {
  std::array<char, kShortKey> shortKey{};
  std::string longKey;
  std::string_view upperCaseKey;
  if (IsShortAndPlain(key)) {
    std::ranges::transform(key, shortKey.begin(),
                           [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    upperCaseKey = {shortKey.data(), key.size()};
  } else {
    longKey = unicode::ToUpper(key);
    upperCaseKey = longKey;
  }
  const auto found = indexByUpperCaseKey.find(upperCaseKey);
  if (found == indexByUpperCaseKey.end()) return std::nullopt;
  return entries[found->second].second;
}

void ConfigFile::add(std::string_view key, std::string_view value) {
  key = unicode::Trim(key);
  if (key.empty()) return;
  if (const auto [stored, isNew] = slotOf(key); isNew) {
    stored = unicode::Trim(value);
  } else {
    duplicateLogger += runtime::Format("Duplicate key: {0} will be ignored\n", key);
  }
}

void ConfigFile::set(std::string_view key, std::string_view value) {
  key = unicode::Trim(key);
  if (key.empty()) return;
  slotOf(key).first = unicode::Trim(value);
}

std::pair<std::string&, bool> ConfigFile::slotOf(std::string_view key) {
  // entries.size() is the position the new entry will take; for a known key try_emplace leaves the
  // stored position alone.
  const auto [position, isNew] = indexByUpperCaseKey.try_emplace(unicode::ToUpper(key), entries.size());
  if (isNew) {
    entries.emplace_back(key, "");
  }
  // The reference points into the vector and lasts only until the next append, so callers assign
  // through it at once.
  return {entries[position->second].second, isNew};
}

void ConfigFile::load(std::string_view contents) {
  // Between a carriage return and its line feed this finds an empty line, which means nothing.
  while (!contents.empty()) {
    const std::string_view line = contents.substr(0, contents.find_first_of("\r\n"));
    loadLine(line);
    // The last line may lack a terminator: in "a=1\nb=2" the first pass drops 4 characters and the
    // second min(4, 3) = 3.
    contents.remove_prefix(std::min(line.size() + 1, contents.size()));
  }
  if (!duplicateLogger.empty()) {
    duplicateLogger += "Duplicates Found!\n";
  }
}

void ConfigFile::loadLine(std::string_view line) {
  // The first equals sign splits the line, so "a=b=c" gives the key a with the value b=c.
  const std::size_t equals = line.find('=');
  if (line.starts_with('#') || line.starts_with("//") || equals == std::string_view::npos) return;
  add(line.substr(0, equals), line.substr(equals + 1));
}
