/*
 * Connects the lobby's WebSocket to the handlers that the lobby's parts register by message name.
 * A text frame is split into a name and a value; registration is answered here, and other messages
 * go through host.lobby to the part that took the name. The lobby's absence hook gives up live
 * seats, and the deletion of an account first gives up all its seats and then its connections.
 */
#include <spdlog/spdlog.h>

#include "services/endpoints/endpoints.h"
#include "services/endpoints/lobby/chat.h"
#include "services/endpoints/lobby/open_matches.h"

namespace services {
namespace {

using namespace lobby;

/// The address ends in the environment's name and then, without a separator, the client code.
constexpr std::string_view kEnvironment = "prod";

/// One lobby socket. It lets nothing through until a token has been accepted, nor once the account is
/// deleted.
class Connection {
 public:
  Connection(const Host& host, std::shared_ptr<Socket> socket) : host(host), socket(std::move(socket)) {}

  void Receive(const std::string& text) {
    try {
      const Json frame = ParseJson(text);
      handle(frame.at("name"), frame.at("value"));
    } catch (const HttpError&) {
      spdlog::warn("Dropped a lobby frame that is not JSON.");
    } catch (const Json::exception&) {
      spdlog::warn("Dropped a malformed lobby message.");
    }
  }

  void Closed() {
    if (member) {
      // The exchange clears the field first, so a second close finds nothing to do. The temporary
      // pointer keeps the member alive until Remove, which still reads its account, has returned.
      host.lobby.Remove(*std::exchange(member, nullptr));
    }
  }

 private:
  void handle(const std::string& name, const Json& value) {
    if (name == "RegisterLobbyUser") {
      registerUser(value.value("token", Json()));
    } else if (member && host.lobby.IsPresent(member->account.id)) {
      host.lobby.Dispatch(*member, name, value);
    }
  }

  void registerUser(const Json& token) {
    const auto account = host.accounts.Verify(token);
    // A repeated registration for the same account passes and is merely confirmed again.
    if (!account || (member && member->account.id != account->id)) {
      // The protocol has no refusal, and a clean close would only bring the client back.
      socket->Drop();
      return;
    }
    if (!member) {
      member = std::make_shared<Member>(Member{socket, *account, clientCode()});
      host.lobby.Add(member);
    }
    member->Send("LobbyUserRegistered", Json::object());
  }

  std::string clientCode() const {
    const std::string app = ToLower(socket->OpeningRequest().parameters.at("app"));
    // An address that ends in "prodLDG" gives "ldg"; one without the prefix is used whole.
    return app.starts_with(kEnvironment) ? app.substr(kEnvironment.size()) : app;
  }

  const Host& host;
  std::shared_ptr<Socket> socket;
  std::shared_ptr<Member> member;
};

}  // namespace

void AddLobbySocket(const Host& host) {
  const auto matches = std::make_shared<OpenMatches>(host.lobby, host.games, host.inbox);
  // The match handlers hold a bare pointer to this object; the shared pointers in the two hooks
  // keep it alive.
  host.lobby.onAbsent = std::bind_front(&OpenMatches::LeaveLiveMatches, matches);
  AddChat(host.lobby, host.database);

  host.accounts.BeforeDelete([&host, matches](const Account& account) {
    // The seats go first, so the absence hook that the last Remove fires finds none left.
    matches->LeaveAllMatches(account);
    // Remove erases from the list that All refers to, so the loop walks a copy.
    for (const auto& member : std::vector(host.lobby.All())) {
      if (member->account.id == account.id) host.lobby.Remove(*member);
    }
  });
  host.routes.WebSocket("/lobby/{app}", [&host](const std::shared_ptr<Socket>& socket) {
    const auto connection = std::make_shared<Connection>(host, socket);
    socket->onMessage = std::bind_front(&Connection::Receive, connection);
    socket->onClose = [connection](int) { connection->Closed(); };
  });
}

}  // namespace services
