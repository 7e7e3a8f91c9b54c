#include "content/content.h"

#include "content/analytics/analytics_manager.h"
#include "serialization/session/session_provider.h"
#include "storage/localization/text_localization.h"

namespace {

void ReportLogouts() {
  using namespace qiv::analytics;
  auto& logout = Static<hfi::core::session::LogoutAnalytics>();
  logout.log = [](const std::string& eventName, runtime::JsonValue values) {
    AnalyticsSingleton::getManager().logAnalyticsMessage(
        std::make_shared<BaseAnalyticsMessage>(eventName, std::move(values)));
  };
  logout.systemLocaleName = [] { return ToString(TextLocalization::SystemLocale()); };
}

}  // namespace

void RegisterContent() { ReportLogouts(); }
