#pragma once

#include <string>
#include <string_view>

#include "runtime/core/object.h"

namespace runtime {

class MemberList;

/// Base of the classes that are written by their dynamic type and can be read through a pointer to a base.
/// A plain record needs no base: a non-virtual Describe is enough.
class WireObject : public Object {
 public:
  /// Lists the members that travel: the class's own first, then a call to the base's Describe.
  virtual void Describe(MemberList&) {}

  /// Messages travel inside {"name": short class name, "value": members}.
  virtual bool IsMessage() const { return false; }

  /// The member that carries the short class name, or empty for none.
  virtual std::string_view HintingField() const { return {}; }

  /// The text for logs; the short class name unless overridden.
  virtual std::string ToString() const;
};

/// Base of the messages that are not events.
class JsonMessage : public WireObject {
 public:
  bool IsMessage() const override { return true; }
};

/// Base of the records that name their concrete class in a member. A family that uses another member than
/// "name" redeclares the constant and overrides HintingField.
class TypeHinted : public WireObject {
 public:
  static constexpr std::string_view kHintingField = "name";

  std::string_view HintingField() const override { return kHintingField; }
};

}  // namespace runtime
