#include "hub/hub.h"

#include "hub/screens/splash.h"
#include "theme/screen_registry.h"

namespace hub {

void Register() { theme::Screens::Register("hub/Splash", BuildSplash); }

}  // namespace hub
