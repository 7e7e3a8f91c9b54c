/*
 * Lets tests steer the running services through routes under `/control/`: they read the recorded
 * traffic, replace answers with faults, and act on open sockets. One `TestControl` is shared by
 * the router, as its interceptor, and by the route handlers, so an order takes effect from the
 * next request or message on. `AddPlayerControl` instead writes friendships and notifications
 * through the host's own stores.
 */
#include <algorithm>
#include <map>

#include "services/endpoints/endpoints.h"

namespace services {
namespace {

/// Replaces the answer to requests whose path starts with `path`.
struct Fault {
  std::string path;
  Response response;
  /// Negative for no limit.
  int timesLeft;
};

Fault ReadFault(const Json& order) {
  static const std::map<std::string, Delivery> kActions = {
      {"answer", Delivery::Whole}, {"stall", Delivery::Stalled}, {"drop", Delivery::Dropped}};
  const auto action = kActions.find(order.at("action").get<std::string>());
  if (action == kActions.end()) {
    throw HttpError(400, "The action is one of answer, stall and drop.");
  }
  // Only `path` and `action` are required. An order with the action "answer" and nothing else
  // gives every matching request an empty 500 without limit.
  Response response{.status = order.value("status", 500),
                    .headers = order.value("headers", Fields()),
                    .body = order.value("body", ""),
                    .delivery = action->second};
  return {order.at("path").get<std::string>(), std::move(response), order.value("times", -1)};
}

class TestControl : public Interceptor {
 public:
  std::optional<Response> OnRequest(const Request& request) override {
    // Control requests are neither recorded nor replaced; otherwise a fault on "/" would also
    // catch the request that clears it.
    if (request.target.starts_with("/control/")) return std::nullopt;
    // Recorded before the search for a fault, so that replaced requests show up in the traffic as
    // well.
    record(request.method, request, request.body);
    Fault* fault = findFault(request);
    if (fault == nullptr) return std::nullopt;
    spend(*fault);
    return fault->response;
  }

  void OnSocketOpened(const std::shared_ptr<Socket>& socket) override {
    // The list holds weak pointers and does not keep sockets alive; those that are gone are swept
    // out whenever a new one opens.
    std::erase_if(sockets, [](const auto& known) { return known.expired(); });
    sockets.push_back(socket);
  }

  /// A socket that is already open goes silent on a stalled path, and is cut on a dropped one.
  bool OnMessage(Socket& socket, const std::string& text) override {
    record("MESSAGE", socket.OpeningRequest(), text);
    Fault* fault = findFault(socket.OpeningRequest());
    // An "answer" fault has no meaning for a message: it is not spent, and the message goes on to
    // its handler.
    if (fault == nullptr || fault->response.delivery == Delivery::Whole) return true;
    spend(*fault);
    if (fault->response.delivery == Delivery::Dropped) {
      socket.Drop();
    }
    return false;
  }

  void ForSocketsAt(const std::string& path, const std::function<void(Socket&)>& action) {
    for (const auto& known : sockets) {
      const auto socket = known.lock();
      if (socket && socket->OpeningRequest().target.starts_with(path)) {
        action(*socket);
      }
    }
  }

  Json traffic = Json::array();
  std::vector<Fault> faults;

 private:
  void record(const std::string& method, const Request& request, const std::string& body) {
    traffic.push_back(
        {{"method", method}, {"target", request.target}, {"headers", request.headers}, {"body", body}});
  }

  // The earliest fault that matches and has uses left wins; spent ones stay in the list but are
  // skipped. With two faults on one path, the first having `times` 2, the third request gets the
  // second fault. The pointer holds only until `faults` changes.
  Fault* findFault(const Request& request) {
    const auto found = std::ranges::find_if(faults, [&](const Fault& fault) {
      return fault.timesLeft != 0 && request.target.starts_with(fault.path);
    });
    return found == faults.end() ? nullptr : &*found;
  }

  static void spend(Fault& fault) {
    // A count of 2 goes to 1 and then 0, where `findFault` stops matching it. Negative counts are
    // left alone and never run out.
    if (fault.timesLeft > 0) {
      --fault.timesLeft;
    }
  }

  std::vector<std::weak_ptr<Socket>> sockets;
};

}  // namespace

void AddTestControl(Router& routes) {
  // The handlers capture the shared pointer, so the state lives as long as any of them does.
  auto control = std::make_shared<TestControl>();
  routes.SetInterceptor(control);

  routes.Get("/control/requests", [control](const Request&) { return JsonResponse(control->traffic); });
  routes.Add("DELETE", "/control/requests", [control](const Request&) {
    control->traffic.clear();
    return Response();
  });
  routes.Post("/control/faults", [control](const Request& request) {
    control->faults.push_back(ReadFault(ParseJson(request.body)));
    return Response();
  });
  routes.Add("DELETE", "/control/faults", [control](const Request&) {
    control->faults.clear();
    return Response();
  });
  routes.Post("/control/sockets", [control](const Request& request) {
    const Json order = ParseJson(request.body);
    control->ForSocketsAt(order.at("path"), [&](Socket& socket) {
      // "send" goes before "close" when an order has both; an order with neither cuts the
      // connection.
      if (order.contains("send")) {
        socket.Send(order["send"]);
      } else if (order.contains("close")) {
        socket.Close(order["close"]);
      } else {
        socket.Drop();
      }
    });
    return Response();
  });
}

void AddPlayerControl(const Host& host) {
  // The body is an array of two account ids. `host` is captured by reference and has to outlive
  // the routes.
  host.routes.Post("/control/friends", [&host](const Request& request) {
    const Json pair = ParseJson(request.body);
    host.friends.Befriend(pair.at(0), pair.at(1));
    return Response();
  });
  host.routes.Post("/control/notifications", [&host](const Request& request) {
    const Json order = ParseJson(request.body);
    return TextResponse(host.inbox.Post(order.at("account"), order.at("name"), order.at("value")));
  });
}

}  // namespace services
