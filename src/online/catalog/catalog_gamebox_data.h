#pragma once

#include <boost/describe/enum.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/ordered_map.h"
#include "runtime/json/member_list.h"

namespace ldg::catalog {

enum class GameStatus { Unknown = 0, OwnedAndInstalled = 1, OwnedAndUninstalled = 2, Unowned = 3 };
BOOST_DESCRIBE_ENUM(GameStatus, Unknown, OwnedAndInstalled, OwnedAndUninstalled, Unowned)

/// Prices in one currency, as the store writes them.
struct Pricing {
  void Describe(runtime::MemberList& members);

  std::optional<std::string> Current{};
  std::optional<std::string> Retail{};
};

/// One title of the catalog: a game or a companion app.
struct CatalogGameboxData {
  static constexpr std::string_view Internal = "internal";
  static constexpr std::string_view App = "app";

  bool IsOwnedAndInstalled() const { return Status == GameStatus::OwnedAndInstalled; }
  bool IsUnowned() const { return Status == GameStatus::Unowned; }
  /// The hub runs it itself. Like `IsApp`, this holds wherever in the id the word occurs.
  bool IsInternal() const { return Id.find(Internal) != std::string::npos; }
  bool IsApp() const { return Id.find(App) != std::string::npos; }

  std::string ToString() const;
  void Describe(runtime::MemberList& members);

  GameStatus Status = GameStatus::Unknown;
  std::string Id{};
  /// These two are text keys or finished texts: show them through `L::LT`.
  std::string Name{};
  std::string Description{};
  /// Keys the title's art, its game code in the lobby and its companion scene.
  std::string Alias{};
  std::string ImageURL{};
  /// By currency code.
  std::optional<runtime::OrderedMap<std::string, Pricing>> Pricings{};
  std::string StoreURL{};
  /// A whole number, which orders the chat channels.
  std::string DisplayPriority{};
  /// The provider leaves `Status` as it is.
  bool StatusForced = false;
};

using Titles = std::vector<CatalogGameboxData>;

/// The entries of a catalog reply; none for any text that is not a catalog.
std::optional<Titles> ParseCatalog(std::string_view json);

/// The order in which titles are shown: by localized name without leading articles, and otherwise stable.
Titles SortedByName(Titles titles);

}  // namespace ldg::catalog
