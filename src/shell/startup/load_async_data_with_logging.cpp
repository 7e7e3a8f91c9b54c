/*
 * Runs a `LoadAsyncData` frame by frame until it is complete and, at each interval, drops from the
 * pending list the sources that are null or initialized, so the list lags behind the load.
 */
#include "shell/startup/load_async_data_with_logging.h"

LoadAsyncDataWithLogging::LoadAsyncDataWithLogging(float logInterval, const LoadAsyncData::Holders& sources)
    : logInterval(logInterval), load(Make<LoadAsyncData>(sources)), datas(load->PendingData()) {}

Routine LoadAsyncDataWithLogging::execute() {
  CommandUtil::Execute(load);
  double lastLog = Time::Now();
  while (!load->Completed()) {
    if (logInterval > 0 && Time::Now() - lastLog >= logInterval) {
      lastLog = Time::Now();
      std::erase_if(datas, [](const auto& source) { return !source || source->Initialized(); });
    }
    co_yield NextFrame();
  }
}
