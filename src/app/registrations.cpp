#include "app/registrations.h"

#include "app/showroom.h"
#include "content/content.h"
#include "runtime/scene/scenes.h"
#include "shell/shell.h"
#include "theme/theme.h"

namespace app {

void RegisterModules() {
  theme::Register();
  RegisterContent();
  shell::Register();
}

void RegisterScenes() {
  using runtime::Scenes::Register;
  Register("Main", BuildShowroom);
  Register("Showroom", BuildShowroom);
  Register("Gallery", BuildGallery);
}

}  // namespace app
