/*
 * Queues usage events and posts them one at a time, and keeps track of which manager is current.
 * An event enters through logAnalyticsMessage and waits in pendingAnalyticsMessages until enough
 * have gathered or the application loses focus; flushPending then takes the queue and sends it.
 * The Enabled setting is consulted both when queueing and when a flush begins. AnalyticsSingleton
 * and the static LogAnalyticsMessage find their manager by different routes: the first uses the
 * one set through setAnalytics, the second asks the GameManagers.
 */
#include "content/analytics/analytics_manager.h"

#include "content/analytics/app_events.h"
#include "engine/app/client_version.h"
#include "foundation/commands/small_commands.h"
#include "runtime/core/format.h"
#include "runtime/core/guid.h"
#include "runtime/core/unicode.h"
#include "storage/settings/prefs.h"

namespace qiv::analytics {
namespace {

struct CurrentManager {
  Ref<IAnalyticsManager> chosen;
  DefaultAnalyticsManager fallback;
};

}  // namespace

void AnalyticsSingleton::setAnalytics(Ref<IAnalyticsManager> manager) {
  Static<CurrentManager>().chosen = manager;
}

IAnalyticsManager& AnalyticsSingleton::getManager() {
  auto& current = Static<CurrentManager>();
  // Chosen anew on each call, so ask again for each event instead of keeping the reference.
  return current.chosen ? *current.chosen : current.fallback;
}

void AnalyticsManager::LogAnalyticsMessage(std::shared_ptr<IAnalyticsMessage> message) {
  if (!GameManagers::Exists()) return;
  if (const auto manager = GameManagers::TryGetMgr<AnalyticsManager>()) {
    manager->logAnalyticsMessage(std::move(message));
  }
}

void AnalyticsManager::LogMemoryWarningMessage(const MemoryWatchdog::MemoryCleanupEvent& cleanup) {
  LogAnalyticsMessage(
      std::make_shared<MemoryWarningAnalyticsEvent>(cleanup.MemoryBefore, cleanup.MemoryAfter));
}

void AnalyticsManager::logAnalyticsMessage(std::shared_ptr<IAnalyticsMessage> message) {
  // Written before the Enabled test, so the console also shows events that are about to be
  // dropped. The message must not be null.
  if (logging) {
    Log::Info(runtime::Format(
        "[AnalyticsManager].logAnalyticsMessage({0}) enabled: {1} analyticsToBundleCount: {2}",
        TypeOf(*message).FullName(), Enabled(), analyticsToBundleCount));
  }
  if (!Enabled()) return;

  pendingAnalyticsMessages->push_back(std::move(message));
  // With analyticsToBundleCount at 3, two events wait and the third starts the flush; at the
  // default of 1, each event starts one.
  if (std::ssize(*pendingAnalyticsMessages) >= analyticsToBundleCount) {
    StartRoutine(flushPending());
  }
}

bool AnalyticsManager::Enabled() const { return Prefs().AnalyticsEnabled.Get(); }

std::string AnalyticsManager::URL() const { return Prefs().AnalyticsURL.Get(); }

std::string AnalyticsManager::game() const { return runtime::unicode::ToLower(ClientVersion::Client()); }

std::shared_ptr<Command> AnalyticsManager::HandleBlockingApplicationQuit() {
  return Make<hfi::core::commands::Noop>();
}

const std::string& AnalyticsManager::SessionID() {
  // Made on first use and then kept, so the ID stays the same for as long as this component lives.
  if (sessionID.empty()) {
    sessionID = runtime::Guid::NewGuid().ToString();
  }
  return sessionID;
}

void AnalyticsManager::Awake() {
  // The search happens once, here; without a watchdog at this moment, no memory warnings are
  // logged through this component.
  if (const auto watchdog = Finder::TryFind<MemoryWatchdog>()) {
    watchdog->OnPostMemoryWarning.AddListener(this, &AnalyticsManager::LogMemoryWarningMessage);
  }
}

void AnalyticsManager::OnApplicationFocus(bool focused) {
  if (focused || !Enabled()) return;
  // Added straight to the queue, so the flush starts whatever the bundle count. This happens at
  // each loss of focus, not just at the last one.
  pendingAnalyticsMessages->push_back(std::make_shared<AnalyticsApplicationEnd>());
  StartRoutine(flushPending());
}

Routine AnalyticsManager::flushPending() {
  if (!Enabled()) co_return;
  // Empties the shared queue before the first wait. Events that arrive while this batch is being
  // posted land in a fresh queue and are neither sent twice nor disturb this loop.
  for (const auto& message : std::exchange(*pendingAnalyticsMessages, {})) {
    if (logging) {
      Log::Info("[AnalyticsManager] Posting message: " + TypeOf(*message).FullName());
    }
    // The body is built only now, so members added at posting time carry current values.
    runtime::HttpRequest request = handleMsg(*message);
    request.headers = {{"Content-Type", "application/json"}};
    request.method = "POST";
    co_yield std::make_shared<runtime::HttpTransfer>(std::move(request));
    co_yield NextFrame();
  }
}

runtime::HttpRequest AnalyticsManager::handleMsg(const IAnalyticsMessage& message) const {
  return {.url = message.url(*this), .body = message.body(*this)};
}

}  // namespace qiv::analytics
