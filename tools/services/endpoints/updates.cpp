#include "services/endpoints/endpoints.h"
#include "services/server/files.h"

namespace services {

void AddUpdates(const Host& host) {
  host.routes.Get("/update/{platform}", [&host](const Request& request) {
    for (const std::string& name : {request.parameters.at("platform"), std::string("default")}) {
      if (auto descriptor = ReadFileUnder(host.dataFolder / "update", name + ".json")) {
        return FileResponse(request, name + ".json", std::move(*descriptor));
      }
    }
    // Until an update is published, the newest version is one that no client is behind.
    return JsonResponse({{"majorVersion", 0},
                         {"minorVersion", 0},
                         {"hotfixVersion", 0},
                         {"upgradeURL", ""},
                         {"forceClose", false}});
  });
}

}  // namespace services
