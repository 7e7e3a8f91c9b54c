/*
 * Gives enum values their JSON names, maps unknown status numbers to Unknown and does the
 * arithmetic of an Operation.
 */
#include "companions/barrow/data/enums.h"

#include <cstdint>

#include "runtime/json/members.h"

namespace barrow {

std::string ToString(PlayerStatus status) { return runtime::JsonForm<PlayerStatus>::ToKey(status); }

std::string ToString(GameMode mode) { return runtime::JsonForm<GameMode>::ToKey(mode); }

std::string ToString(MonsterSeverity severity) { return runtime::JsonForm<MonsterSeverity>::ToKey(severity); }

std::string ToString(PlayerValues value) { return runtime::JsonForm<PlayerValues>::ToKey(value); }

// Relies on Unknown being first and Captured last, so a status added after Captured must become
// the new upper bound.
PlayerStatus KnownStatus(PlayerStatus status) {
  return status >= PlayerStatus::Unknown && status <= PlayerStatus::Captured ? status : PlayerStatus::Unknown;
}

int OperationUtil::ApplyModifier(int a, int b, Operation operation) {
  // In 64 bits even the lowest int divided by -1 does not overflow. The cast back wraps:
  // 2147483647 plus 1 gives -2147483648.
  const std::int64_t wide = a;
  switch (operation) {
    case Operation::Add:
      return static_cast<int>(wide + b);
    case Operation::Subtract:
      return static_cast<int>(wide - b);
    case Operation::Multiply:
      return static_cast<int>(wide * b);
    case Operation::Divide:
      return b == 0 ? 0 : static_cast<int>(wide / b);
  }
  return a;
}

}  // namespace barrow
