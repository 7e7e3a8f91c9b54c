#include "app/registrations.h"

#include "app/showroom.h"
#include "content/content.h"
#include "runtime/scene/scenes.h"
#include "theme/theme.h"

namespace app {

void RegisterModules() {
  theme::Register();
  RegisterContent();
}

void RegisterScenes() {
  using runtime::Scenes::Register;
  Register("Main", BuildShowroom);
  Register("Showroom", BuildShowroom);
  Register("Gallery", BuildGallery);
}

}  // namespace app
