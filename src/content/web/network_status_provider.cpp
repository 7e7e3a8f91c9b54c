#include "content/web/network_status_provider.h"

namespace hfi::core::networking {
namespace {

constexpr const char* kNotInitialized = "NetworkStatusProvider not initialized!";

}  // namespace

void NetworkStatusProvider::SetSource(std::shared_ptr<INetworkStatusSource> value) {
  if (!value) throw ArgumentNullException("source");
  if (source) throw InvalidOperationException("Source is already set");
  source = std::move(value);
}

NetworkHealth NetworkStatusProvider::Health() const {
  if (!Initialized()) throw InvalidOperationException(kNotInitialized);
  return source->Health();
}

std::uint64_t NetworkStatusProvider::Version() const {
  if (!source) throw InvalidOperationException(kNotInitialized);
  return source->Version();
}

}  // namespace hfi::core::networking
