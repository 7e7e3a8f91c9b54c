#pragma once

#include <string>

#include "data/propagation/update_manager.h"

namespace hfi::core::input {

/// Announces each change of the current input module's type to its notified observers.
class InputModuleTypeNotifier : public Component {
 public:
  const std::string& CurrentType() const { return cachedInputModuleType; }
  bool IsGamepad() const;

 private:
  void Start() override;
  void Update() override;

  Ref<amber::UpdateManager> updateManager;
  std::string cachedInputModuleType;
};

}  // namespace hfi::core::input
