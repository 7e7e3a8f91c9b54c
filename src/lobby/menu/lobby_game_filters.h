#pragma once

#include <string>
#include <vector>

#include "runtime/vocabulary.h"

namespace boardgames::src::menus {
class OnlineGameMenuItem;
}

namespace ldg::ui::match {

using LobbyRows = std::vector<Ref<boardgames::src::menus::OnlineGameMenuItem>>;

class ILobbyGameFilter {
 public:
  virtual ~ILobbyGameFilter() = default;

  /// Removes the rows that do not pass.
  virtual void Filter(LobbyRows& rows) const = 0;
};

/// Passes the rows of one title, and those that name none.
class ClientFilter : public ILobbyGameFilter {
 public:
  explicit ClientFilter(std::string client) : client(std::move(client)) {}

  const std::string& Client() const { return client; }
  void Filter(LobbyRows& rows) const override;

 private:
  std::string client;
};

/// Passes the open matches in which a friend sits. Only for rows of open matches.
class FriendsOnlyFilter : public ILobbyGameFilter {
 public:
  void Filter(LobbyRows& rows) const override;
};

/// Passes the open matches that have no password. Only for rows of open matches.
class PublicGamesFilter : public ILobbyGameFilter {
 public:
  void Filter(LobbyRows& rows) const override;
};

}  // namespace ldg::ui::match
