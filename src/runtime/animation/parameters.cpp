/*
 * Turns parameter names into hashes, and builds and tests the conditions that transitions carry.
 * The functions in `clips` all go through `Make`, which stores the parameter's type beside the
 * test, and `HoldsFor` later compares in `double` whatever that type is.
 */
#include "runtime/animation/parameters.h"

#include <zlib.h>

namespace runtime {

// The CRC-32 of the name's bytes, so case matters. The cast makes hashes from 0x80000000 up
// negative.
ParameterId::ParameterId(std::string_view name)
    : hash(static_cast<int>(crc32_z(0, reinterpret_cast<const Bytef*>(name.data()), name.size()))) {}

bool Condition::HoldsFor(double value) const {
  switch (test) {
    case Test::Equal:
      return value == operand;
    case Test::NotEqual:
      return value != operand;
    case Test::Above:
      return value > operand;
    case Test::Below:
      return value < operand;
  }
  return false;
}

namespace clips {
namespace {

using enum Condition::Test;
using enum ParameterType;

Condition Make(std::string name, ParameterType type, Condition::Test test, double operand) {
  // Taken before `name` is moved from in the next line.
  const int hash = ParameterId(name).hash;
  return {{std::move(name), hash, type}, test, operand};
}

}  // namespace

// Flags and triggers are numbers here too: anything but 0 counts as set.
Condition Is(std::string flag) { return Make(std::move(flag), Bool, NotEqual, 0); }
Condition IsNot(std::string flag) { return Make(std::move(flag), Bool, Equal, 0); }
Condition Triggered(std::string trigger) { return Make(std::move(trigger), Trigger, NotEqual, 0); }
Condition Equals(std::string number, int value) { return Make(std::move(number), Int, Equal, value); }
Condition Differs(std::string number, int value) { return Make(std::move(number), Int, NotEqual, value); }

// The test is written in full, because a bare `Above` would also find this function.
Condition Above(std::string number, int limit) {
  return Make(std::move(number), Int, Condition::Test::Above, limit);
}

// Widening keeps the float's own value: 0.1f is compared as about 0.1000000015, not as 0.1.
Condition Above(std::string number, float limit) {
  return Make(std::move(number), Float, Condition::Test::Above, limit);
}

Condition Below(std::string number, int limit) {
  return Make(std::move(number), Int, Condition::Test::Below, limit);
}

Condition Below(std::string number, float limit) {
  return Make(std::move(number), Float, Condition::Test::Below, limit);
}

}  // namespace clips
}  // namespace runtime
