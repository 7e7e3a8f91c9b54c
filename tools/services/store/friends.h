#pragma once

#include <string>
#include <vector>

#include "services/store/database.h"

namespace services {

/// How one account stands to another. Friendship is stored in both directions.
enum class Relation { Friend = 0, Invited = 1, Blocked = 2 };

/// Who is friends with, has invited or has blocked whom, by account id.
class Friends {
 public:
  struct Link {
    std::string from;
    std::string to;
    std::int64_t created = 0;
  };

  explicit Friends(Database& database);

  bool AreFriends(const std::string& one, const std::string& other) const {
    return Has(one, Relation::Friend, other);
  }
  bool Has(const std::string& from, Relation relation, const std::string& to) const;
  /// Both list the oldest first.
  std::vector<Link> From(const std::string& account, Relation relation) const;
  std::vector<Link> To(const std::string& account, Relation relation) const;

  /// Gives the link, which may be an older one.
  Link Add(const std::string& from, Relation relation, const std::string& to);
  /// False when there was none.
  bool Remove(const std::string& from, Relation relation, const std::string& to);

  /// Also settles the invitations between the two. Gives the time from which they are friends.
  std::int64_t Befriend(const std::string& one, const std::string& other);
  bool Unfriend(const std::string& one, const std::string& other);

 private:
  Database& database;
};

}  // namespace services
