/*
 * Serves the news feed and the switchboard's files from stored content. The feed is put together
 * on each request.
 */
#include "services/endpoints/endpoints.h"

namespace services {

namespace {

Json ReadContent(const Host& host, const std::string& path) {
  // ContentResponse works on a request, so one is made up for a file that no client asked for
  // directly.
  return ParseJson(ContentResponse(host, {.method = "GET", .target = path}, path).body);
}

}  // namespace

void AddNews(const Host& host) {
  host.routes.Get("/prod/game/v1/get", [&host](const Request& /*request*/) {
    Json feed = ReadContent(host, "news/tiles.json");
    // The marker's mere existence turns the alert on, without a restart, and its content is not
    // read. The alert becomes the last tile.
    if (std::filesystem::exists(host.dataFolder / "news/alert.on")) {
      feed.at("tiles").push_back(ReadContent(host, "news/alert.json"));
    }
    return JsonResponse(feed);
  });
}

void AddSwitchboard(const Host& host) {
  host.routes.Get("/switchboard/{environment}/{name}", [&host](const Request& request) {
    const auto& parameters = request.parameters;
    return ContentResponse(host, request,
                           "switchboard/" + parameters.at("environment") + "/" + parameters.at("name"));
  });
}

}  // namespace services
