#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace runtime {

enum class ParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

/// Names an animator parameter, by its name or by the hash of that.
struct ParameterId {
  ParameterId(int hash) : hash(hash) {}
  ParameterId(std::string_view name);
  ParameterId(const char* name) : ParameterId(std::string_view(name)) {}
  ParameterId(const std::string& name) : ParameterId(std::string_view(name)) {}

  int hash;
};

struct AnimatorParameter {
  std::string name;
  int nameHash = 0;
  ParameterType type = ParameterType::Bool;
  double defaultValue = 0;
};

/// A test of one parameter. Using it in a controller declares the parameter.
struct Condition {
  enum class Test { Equal, NotEqual, Above, Below };

  bool HoldsFor(double value) const;

  AnimatorParameter parameter;
  Test test = Test::Equal;
  double operand = 0;
};

/// All of them must hold.
using Conditions = std::vector<Condition>;

namespace clips {

Condition Is(std::string flag);
Condition IsNot(std::string flag);
Condition Triggered(std::string trigger);
Condition Equals(std::string number, int value);
Condition Differs(std::string number, int value);
/// An `int` limit declares an int parameter, a `float` limit a float one.
Condition Above(std::string number, int limit);
Condition Above(std::string number, float limit);
Condition Below(std::string number, int limit);
Condition Below(std::string number, float limit);

}  // namespace clips
}  // namespace runtime
