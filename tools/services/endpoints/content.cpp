/*
 * Looks a content file up in the data folder first and in the packaged folder second; the first
 * match is served, and a file found in neither gives a 404.
 */
#include "services/endpoints/endpoints.h"
#include "services/server/files.h"

namespace services {

Response ContentResponse(const Host& host, const Request& request, const std::string& path) {
  for (const auto& folder : {host.dataFolder / "content", host.packagedContent}) {
    if (auto bytes = ReadFileUnder(folder, path)) {
      return FileResponse(request, path, std::move(*bytes));
    }
  }
  return TextResponse("There is no such content.", 404);
}

void AddContent(const Host& host) {
  host.routes.Get("/content/{path...}", [&host](const Request& request) {
    return ContentResponse(host, request, request.parameters.at("path"));
  });
}

}  // namespace services
