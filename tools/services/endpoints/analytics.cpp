#include <fstream>

#include "services/endpoints/endpoints.h"

namespace services {
namespace {

/// Some events arrive percent-encoded, although all are declared as JSON.
Json ReadEvent(const std::string& body) {
  const Json event = ParseJson(body.starts_with('%') ? ParseForm(body).front().first : body);
  if (!event.is_object()) {
    throw HttpError(400, "An event is a JSON object.");
  }
  return event;
}

}  // namespace

void AddAnalytics(const Host& host) {
  host.routes.Post("/prod/analytics/v1/collector", [&host](const Request& request) {
    const Json event = ReadEvent(request.body);
    std::ofstream events(host.dataFolder / "analytics.jsonl", std::ios::app);
    events << ToText(event) << '\n' << std::flush;
    if (!events) {
      throw std::runtime_error("The event could not be stored.");
    }
    return JsonResponse(Json::object());
  });
}

}  // namespace services
