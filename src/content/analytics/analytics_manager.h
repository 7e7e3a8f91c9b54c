#pragma once

#include <vector>

#include "content/analytics/analytics_message.h"
#include "engine/app/exit_application_control.h"
#include "engine/app/memory_watchdog.h"
#include "foundation/lookup/game_managers.h"
#include "runtime/net/http.h"

namespace qiv::analytics {

/// Drops every event.
class DefaultAnalyticsManager : public IAnalyticsManager {
 public:
  void logAnalyticsMessage(std::shared_ptr<IAnalyticsMessage>) override {}
  bool Enabled() const override { return false; }
  std::string URL() const override { return ""; }
  std::string game() const override { return ""; }
};

/// The current manager: a DefaultAnalyticsManager until start-up sets one, and after that one has died.
namespace AnalyticsSingleton {
void setAnalytics(Ref<IAnalyticsManager> manager);
IAnalyticsManager& getManager();
}  // namespace AnalyticsSingleton

/// Posts each event to the collector as a request of its own. Nothing is stored, retried or reported: an
/// event that cannot be sent is lost. It belongs on the object of the `GameManagers`.
class AnalyticsManager : public Component,
                         public IAnalyticsManager,
                         public IGameManager,
                         public hfi::core::client::IBlockingApplicationQuitHandler {
 public:
  /// Logs to the registered manager; without one the event is dropped.
  static void LogAnalyticsMessage(std::shared_ptr<IAnalyticsMessage> message);
  static void LogMemoryWarningMessage(const MemoryWatchdog::MemoryCleanupEvent& cleanup);

  void logAnalyticsMessage(std::shared_ptr<IAnalyticsMessage> message) override;
  bool Enabled() const override;
  std::string URL() const override;
  std::string game() const override;

  /// Quitting never waits for analytics.
  std::shared_ptr<Command> HandleBlockingApplicationQuit() override;

  const std::string& SessionID();

  /// Writes a console line for each event queued and posted.
  bool logging = false;
  /// Posting starts when this many events wait.
  int analyticsToBundleCount = 1;

 private:
  void Awake() override;
  void OnApplicationFocus(bool focused) override;

  Routine flushPending();
  /// The request for one message: where it goes, and its body.
  runtime::HttpRequest handleMsg(const IAnalyticsMessage& message) const;

  Transient<std::vector<std::shared_ptr<IAnalyticsMessage>>> pendingAnalyticsMessages;
  std::string sessionID;
};

}  // namespace qiv::analytics

namespace ldg::analytics {

/// The hub's manager.
class LDGAnalyticsManager : public qiv::analytics::AnalyticsManager {
 public:
  std::string game() const override { return "lodge"; }
};

}  // namespace ldg::analytics
