/*
 * Answers the catalogue request with one fixed content file, looked up by ContentResponse.
 */
#include "services/endpoints/endpoints.h"

namespace services {

void AddCatalog(const Host& host) {
  host.routes.Get("/prod/commerce/v1/getgamescatalog", [&host](const Request& request) {
    return ContentResponse(host, request, "catalog/titles.json");
  });
}

}  // namespace services
