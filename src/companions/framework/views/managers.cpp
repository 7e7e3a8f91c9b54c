/*
 * Keeps the `Managers` that woke last in static storage, where `Get` finds it.
 */
#include "companions/framework/views/managers.h"

namespace companions {
namespace {

struct Live {
  Ref<Managers> instance;
};

}  // namespace

Ref<Managers> Managers::Get() { return Static<Live>().instance; }

void Managers::Awake() { Static<Live>().instance = this; }

}  // namespace companions
