/*
 * Fills in the product record that start-up hands to the runtime.
 */
#include "app/product.h"

namespace app {

runtime::Application::Product Product() {
  return {.name = "Game Lodge", .identifier = "com.hfi.gamelodge", .version = LODGE_VERSION};
}

}  // namespace app
