#include "companions/tamarind/tamarind.h"

namespace tamarind {

void Register() {}

}  // namespace tamarind
