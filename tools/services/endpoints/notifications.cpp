/*
 * Lets players fetch and acknowledge the notices in their inbox, and takes in feedback. The inbox
 * routes get the account from the request's credentials, never from a parameter, so a player
 * reaches only their own notices. Feedback asks for no account and is appended to a file.
 */
#include "services/endpoints/endpoints.h"
#include "services/store/secrets.h"

namespace services {
namespace {

const std::string kBase = "/prod/notifications/v1/";

}  // namespace

void AddNotifications(const Host& host) {
  host.routes.Get(kBase + "get", [&host](const Request& request) {
    return JsonResponse(host.inbox.Pending(host.accounts.Require(request).id));
  });
  host.routes.Add("GET", kBase + "ack", [&host](const Request& request) {
    host.inbox.Acknowledge(host.accounts.Require(request).id, request.Query("notificationID").value_or(""));
    return Response();
  });
  host.routes.Add("GET", kBase + "ackAll", [&host](const Request& request) {
    host.inbox.AcknowledgeAll(host.accounts.Require(request).id);
    return Response();
  });
}

void AddFeedback(const Host& host, const std::string& apiKey) {
  host.routes.Post(kBase + "submitfeedback", [&host, apiKey](const Request& request) {
    // The header is asked for only when a key is configured; a missing one then counts as an empty
    // text and is refused.
    if (!apiKey.empty() && !SecretsMatch(request.Header("X-API-Key").value_or(""), apiKey)) {
      throw HttpError(403, "The API key is wrong.");
    }
    Json feedback = ParseJson(request.body);
    // Must come before the client is set, since indexing an array or a number by name throws a
    // JSON exception.
    if (!feedback.is_object()) {
      throw HttpError(400, "Feedback is a JSON object.");
    }
    // Replaces any "client" that the body itself carried.
    feedback["client"] = request.Query("client").value_or("");
    AppendJsonLine(host, "feedback.jsonl", feedback);
    return JsonResponse(Json::object());
  });
}

}  // namespace services
