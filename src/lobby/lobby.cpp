#include "lobby/lobby.h"

namespace lobby {

void Register() {}

}  // namespace lobby
