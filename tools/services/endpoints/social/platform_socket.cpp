/*
 * Connects the platform's WebSocket to the social service, which all its connections share. A
 * frame carries its type in "c" and its body in "v". Pings are answered at any time, the first
 * other message has to authenticate, and whatever follows goes to the service. Unlike the lobby
 * socket, this one answers a bad message or token with a "ServerError".
 */
#include "services/endpoints/endpoints.h"
#include "services/endpoints/social/social_service.h"

namespace services {
namespace {

using social::Session, social::SocialService;

constexpr std::size_t kLongestClientCode = 32;

/// One platform socket. It lets nothing but "Ping" through until a token has been accepted.
class Connection {
 public:
  Connection(const Host& host, std::shared_ptr<SocialService> service, std::shared_ptr<Socket> socket)
      : accounts(host.accounts),
        service(std::move(service)),
        session(std::make_shared<Session>(std::move(socket))) {}

  void Receive(const std::string& text) {
    try {
      const Json frame = ParseJson(text);
      // Handling lies inside the try as well, so an HttpError from the service also reaches the
      // client as a message.
      handle(frame.at("c"), frame.at("v"));
    } catch (const HttpError& error) {
      session->Send("ServerError", {{"msg", error.what()}});
    } catch (const Json::exception&) {
      session->Send("ServerError", {{"msg", "The message is malformed."}});
    }
  }

  void Closed() {
    // A socket that never authenticated was never joined, so there is nothing to leave.
    if (authenticated) {
      service->Leave(*session);
    }
  }

 private:
  void handle(const std::string& type, const Json& body) {
    if (type == "Ping") {
      session->Send("Pong", {{"time", body.at("time")}});
    } else if (authenticated) {
      // Tested before "Authenticate", so a second attempt goes to the service like any other type
      // and cannot switch the session to another account.
      service->Handle(*session, type, body);
    } else if (type == "Authenticate") {
      authenticate(body);
    } else {
      throw HttpError(403, "Authenticate first.");
    }
  }

  void authenticate(const Json& body) {
    const auto account = accounts.Verify(body.value("token", Json()));
    if (!account) throw HttpError(403, "The token is not valid.");
    // Must be set before Join, because Presence files a session under the account id that it has
    // when added.
    session->account = *account;
    // A longer code is cut and a shorter one kept whole. If it is missing, the exception comes
    // before authenticated is set, so the client may try again.
    session->client = body.at("client").get<std::string>().substr(0, kLongestClientCode);
    authenticated = true;
    // Sent before Join, so the confirmation precedes anything that joining may send.
    session->Send("Authenticated", {{"accountID", account->id}, {"username", account->Username()}});
    service->Join(session);
  }

  const Accounts& accounts;
  std::shared_ptr<SocialService> service;
  std::shared_ptr<Session> session;
  bool authenticated = false;
};

}  // namespace

void AddPlatformSocket(const Host& host) {
  const auto service = std::make_shared<SocialService>(host.accounts, host.friends);
  host.accounts.BeforeDelete(std::bind_front(&SocialService::Forget, service));
  host.routes.WebSocket("/platform/{app...}", [&host, service](const std::shared_ptr<Socket>& socket) {
    // Both callbacks share this connection, and nothing else here keeps it alive.
    const auto connection = std::make_shared<Connection>(host, service, socket);
    socket->onMessage = std::bind_front(&Connection::Receive, connection);
    socket->onClose = [connection](int) { connection->Closed(); };
  });
}

}  // namespace services
