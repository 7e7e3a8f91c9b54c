#include "engine/app/client_version.h"

#include <utility>

#include "runtime/core/statics.h"
#include "runtime/device/application.h"

namespace ClientVersion {
namespace {

constexpr const char* kVersionHeader = "X-Client-Version";
constexpr const char* kClientHeader = "X-Client";

struct Announcement {
  runtime::OrderedMap<std::string, std::string> headers{
      {"X-Client-Platform", std::string(ToString(runtime::Application::Platform()))},
      {kVersionHeader, "0.0.0.0"},
      {kClientHeader, "unknown"}};
};

std::string& Header(const char* name) { return runtime::Static<Announcement>().headers.at(name); }

}  // namespace

std::string Version() { return Header(kVersionHeader); }
void SetVersion(std::string version) { Header(kVersionHeader) = std::move(version); }

std::string Client() { return Header(kClientHeader); }
void SetClient(std::string client) { Header(kClientHeader) = std::move(client); }

const runtime::OrderedMap<std::string, std::string>& defaultHeaders() {
  return runtime::Static<Announcement>().headers;
}

}  // namespace ClientVersion
