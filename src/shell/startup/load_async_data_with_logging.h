#pragma once

#include "content/load_async_data.h"

/// A `LoadAsyncData` that every so often takes stock of the sources that it still waits for.
class LoadAsyncDataWithLogging : public Command {
 public:
  using LoadAsyncData = hfi::core::data::LoadAsyncData;

  /// The interval is in seconds; 0 never takes stock.
  LoadAsyncDataWithLogging(float logInterval, const LoadAsyncData::Holders& sources);

  int Total() const { return load->Total(); }
  int Remaining() const { return load->Remaining(); }
  /// As of the last interval.
  const LoadAsyncData::Holders& Pending() const { return datas; }

 private:
  Routine execute() override;

  float logInterval;
  std::shared_ptr<LoadAsyncData> load;
  LoadAsyncData::Holders datas;
};
