#pragma once

#include <vector>

#include "foundation/vocabulary.h"
#include "serialization/session/async_data.h"

namespace hfi::core::data {

/// Requests data holders and waits until all are initialized. It never fails and has no time limit.
class LoadAsyncData : public Command {
 public:
  using Holders = std::vector<Ref<IAsyncDataBase>>;

  /// A holder that is given twice counts once.
  explicit LoadAsyncData(const Holders& datas);

  int Total() const { return total; }
  int Remaining() const { return static_cast<int>(uninitializedDatas.size()); }
  const Holders& PendingData() const { return uninitializedDatas; }
  /// From 0 to 1.
  float GetPercent() const;

  std::string ToString() const override;

 private:
  Routine execute() override;

  Holders uninitializedDatas;
  int total = 0;
};

}  // namespace hfi::core::data
