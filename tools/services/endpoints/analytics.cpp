/*
 * Checks that an incoming event is a JSON object and appends it to a file as one line.
 */
#include <fstream>

#include "services/endpoints/endpoints.h"

namespace services {
namespace {

/// Some events arrive percent-encoded, although all are declared as JSON.
Json ReadEvent(const std::string& body) {
  // An encoded event is read as a form whose first key, once decoded, is the JSON text.
  const Json event = ParseJson(body.starts_with('%') ? ParseForm(body).front().first : body);
  if (!event.is_object()) {
    throw HttpError(400, "An event is a JSON object.");
  }
  return event;
}

}  // namespace

void AppendJsonLine(const Host& host, const std::string& fileName, const Json& value) {
  std::ofstream file(host.dataFolder / fileName, std::ios::app);
  // Flushed here so that a failed write shows in the check below; the destructor would not report
  // it.
  file << ToText(value) << '\n' << std::flush;
  if (!file) {
    throw std::runtime_error(fileName + " could not be written.");
  }
}

void AddAnalytics(const Host& host) {
  host.routes.Post("/prod/analytics/v1/collector", [&host](const Request& request) {
    AppendJsonLine(host, "analytics.jsonl", ReadEvent(request.body));
    return JsonResponse(Json::object());
  });
}

}  // namespace services
