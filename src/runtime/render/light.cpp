/*
 * Lists a light for as long as it is enabled, and invalidates the picture at each change.
 */
#include "runtime/render/light.h"

#include "runtime/scene/enabled_list.h"

namespace runtime {

void Light::OnEnable() {
  EnabledList<Light>::Add(this);
  InvalidatePicture();
}

void Light::OnDisable() {
  EnabledList<Light>::Remove(this);
  InvalidatePicture();
}

}  // namespace runtime
