/*
 * Gathers the theme's start-up definitions into one call, markup styles first.
 */
#include "theme/theme.h"

#include "theme/screen_registry.h"
#include "theme/screens/gallery.h"

namespace theme {

void Register() {
  DefineMarkupStyles();
  Screens::RegisterScene();
  RegisterGalleryScreens();
}

}  // namespace theme
