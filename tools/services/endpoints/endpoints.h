#pragma once

#include <filesystem>

#include "services/server/server.h"

namespace services {

/// What every service is given. It outlives the server's run.
struct Host {
  Server& server;
  Router& routes;
  /// Everything that the services store, and content that replaces the packaged files.
  std::filesystem::path dataFolder;
  std::filesystem::path packagedContent;
};

/// A file of the data folder's `content/`, or else of the packaged content.
Response ContentResponse(const Host& host, const Request& request, const std::string& path);

/// GET /content/PATH: any content file.
void AddContent(const Host& host);

/// GET /prod/commerce/v1/getgamescatalog: the content file `catalog/titles.json`.
void AddCatalog(const Host& host);

/// POST /prod/analytics/v1/collector: appends the event to `analytics.jsonl` in the data folder.
void AddAnalytics(const Host& host);

/// GET /update/PLATFORM: `update/PLATFORM.json` of the data folder, or else `update/default.json`.
void AddUpdates(const Host& host);

/// GET /obb/NAME: an expansion file of the data folder's `obb/`, with its digest.
void AddExpansionFiles(const Host& host);

/// The endpoints under /control/, by which tests see the traffic and make it fail.
void AddTestControl(const Host& host);

}  // namespace services
