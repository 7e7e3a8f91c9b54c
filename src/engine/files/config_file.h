#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace runtime {
struct TextAsset;
}

class IConfigReadable {
 public:
  virtual ~IConfigReadable() = default;

  /// Nothing for a key that is not there; a key that is may have the empty text.
  virtual std::optional<std::string> Get(std::string_view key) const = 0;
};

/// The format of game.cfg: one `key = value` to a line. Keys match without regard to case, and of two equal
/// ones the first wins. A line that has "#" or "//" in its very first column is a comment; nothing else is.
class ConfigFile : public IConfigReadable {
 public:
  using Entry = std::pair<std::string, std::string>;

  ConfigFile() = default;
  /// A missing file or resource gives an empty configuration.
  explicit ConfigFile(const std::string& filepath);
  explicit ConfigFile(const std::shared_ptr<const runtime::TextAsset>& contents);
  static ConfigFile FromFileContents(std::string_view contents);

  std::optional<std::string> Get(std::string_view key) const override;

  /// As a line of the file would: a key that is already there keeps its value.
  void add(std::string_view key, std::string_view value);
  void set(std::string_view key, std::string_view value);

  /// The entries in the order of the file, each key spelled as it first was.
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

  /// One line for each key that was ignored.
  const std::string& DuplicateReport() const { return duplicateLogger; }

 private:
  void load(std::string_view contents);
  void loadLine(std::string_view line);
  /// The value under a trimmed key, and whether it has just been made.
  std::pair<std::string&, bool> slotOf(std::string_view key);

  /// Looks a key up as a view, so that a lookup need not build a string.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };

  std::vector<Entry> entries;
  std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> indexByUpperCaseKey;
  std::string duplicateLogger;
};
