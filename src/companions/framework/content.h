#pragma once

#include <fmt/format.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/statics.h"
#include "runtime/json/json.h"

namespace companions {

/// A place in a content file, at which rules are checked. A broken one throws a JsonError that reads
/// "deck.json: cards[3]: 7 is used twice."
class ContentCheck {
 public:
  explicit ContentCheck(std::string file, std::string entry = {})
      : file(std::move(file)), entry(std::move(entry)) {}

  ContentCheck At(std::string_view member) const;
  ContentCheck At(std::string_view list, std::size_t index) const;

  [[noreturn]] void Fail(std::string_view reason) const;
  void Require(bool holds, std::string_view reason) const;
  /// Both ends are allowed.
  void RequireBetween(int value, int least, int most) const;
  void RequireText(std::string_view key) const;
  /// A resource path, as `Picture` takes it.
  void RequireArt(std::string_view path) const;

  /// Calls `check(item, place)` for each item of a list.
  template <class Item, class Check>
  void Each(std::string_view list, const std::vector<Item>& items, Check check) const {
    for (std::size_t index = 0; index < items.size(); ++index) {
      std::invoke(check, items[index], At(list, index));
    }
  }
  /// The same with the items' own `Check`.
  template <class Item>
  void Each(std::string_view list, const std::vector<Item>& items) const {
    Each(list, items, &Item::Check);
  }

  template <class Item, class Key = std::identity>
  void RequireUnique(std::string_view list, const std::vector<Item>& items, Key keyOf = {}) const {
    std::set<std::decay_t<std::invoke_result_t<Key, const Item&>>> seen;
    Each(list, items, [&](const Item& item, const ContentCheck& place) {
      if (const auto& key = std::invoke(keyOf, item); !seen.insert(key).second) {
        place.Fail(fmt::format("{} is used twice.", key));
      }
    });
  }

 private:
  std::string file;
  std::string entry;
};

namespace detail {
std::string ReadCompanionFile(const std::string& file);
}

/// Reads a text strictly, and then has it checked by `void T::Check(const ContentCheck&) const`.
template <class T>
T ParseContent(const std::string& file, std::string_view text) {
  T content = runtime::ReadContent<T>(file, text);
  content.Check(ContentCheck(file));
  return content;
}

/// The same for a file below assets/companions, such as "zephyr/decks.json". It is read once, and the result
/// lasts as long as the runtime.
template <class T>
const T& LoadContent(const std::string& file) {
  struct Loaded {
    std::map<std::string, T> byFile;
  };
  auto& loaded = runtime::Static<Loaded>().byFile;
  if (!loaded.contains(file)) {
    loaded.emplace(file, ParseContent<T>(file, detail::ReadCompanionFile(file)));
  }
  return loaded.at(file);
}

}  // namespace companions
