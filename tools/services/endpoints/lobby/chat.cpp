/*
 * Keeps a chat history for each channel in the database and sends new lines to the connected
 * members. Channel names are lower-cased both when a line is added and when the history is asked
 * for, so that the two match. A line is stored as the text of the JSON that members are sent, and
 * the history parses it back in the order of the ids.
 */
#include "services/endpoints/lobby/chat.h"

#include "services/store/stamps.h"

namespace services::lobby {
namespace {

constexpr std::int64_t kLinesKept = 100;
constexpr std::size_t kLongestLineBytes = 4000;

Json HistoryOf(Database& database, const std::string& channel) {
  Json lines = Json::array();
  for (const auto& row : database.Query("SELECT line FROM chat WHERE channel = ? ORDER BY id", {channel})) {
    lines.push_back(Json::parse(row.Text(0)));
  }
  return lines;
}

void Store(Database& database, const Account& author, const std::string& channel, const Json& line) {
  database.Transaction([&] {
    database.Run("INSERT INTO chat (author, channel, line) VALUES (?, ?, ?)",
                 {author.id, channel, ToText(line)});
    // Skips the channel's newest 100 lines and deletes the rest: with 101 stored, the oldest goes.
    // LIMIT -1 means no limit in SQLite, and is there because OFFSET needs a LIMIT before it.
    database.Run(
        "DELETE FROM chat WHERE id IN "
        "(SELECT id FROM chat WHERE channel = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {channel, kLinesKept});
  });
}

}  // namespace

void AddChat(Members& members, Database& database) {
  database.Script(R"(
    CREATE TABLE IF NOT EXISTS chat (
      id INTEGER PRIMARY KEY,
      author TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
      channel TEXT NOT NULL,
      line TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS chat_by_channel ON chat (channel);
  )");

  members.On("GetLobbyChat", [&database](const Member& member, const Json& request) {
    member.Send("LobbyChatMessages", {{"messages", HistoryOf(database, ToLower(TextOf(request, "game")))}});
  });

  members.On("AddLobbyChat", [&members, &database](const Member& author, const Json& request) {
    const std::string channel = ToLower(TextOf(request.at("message"), "game"));
    const std::string text = TextOf(request.at("message"), "message");
    // Dropped without an answer. The limit counts bytes, not characters.
    if (text.empty() || text.size() > kLongestLineBytes) return;

    // The author is whoever registered the connection, whatever the line claims.
    const Json line{{"timestamp", Now()},
                    {"accountID", author.account.id},
                    {"screenName", author.account.Username()},
                    {"message", text},
                    {"game", channel}};
    Store(database, author.account, channel, line);
    // Goes to the members whatever their title, the author included; the line's "game" tells the
    // channel.
    for (const auto& member : members.All()) {
      member->Send("LobbyChatMessageAdded", {{"message", line}});
    }
  });
}

}  // namespace services::lobby
