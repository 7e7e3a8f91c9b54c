#pragma once

#include <string>

#include "runtime/vocabulary.h"

namespace qiv::src::menus {

/// Writes the game service's version into the label beside it, which stays empty when that cannot be had.
class ServerVersionNumberText : public Component {
 public:
  std::string client;
  std::string prefixLocaleKey = "login.versionPrefix";

 private:
  void Start() override { StartRoutine(fetchVersion()); }
  Routine fetchVersion();
};

}  // namespace qiv::src::menus
