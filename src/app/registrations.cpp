#include "app/registrations.h"

#include "app/showroom.h"
#include "runtime/scene/scenes.h"

namespace app {

void RegisterModules() {}

void RegisterScenes() {
  using runtime::Scenes::Register;
  Register("Main", BuildShowroom);
  Register("Showroom", BuildShowroom);
}

}  // namespace app
