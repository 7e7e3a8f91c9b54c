#pragma once

namespace runtime {

/// The room that something asks for along one axis. A negative value leaves that answer to others.
struct LayoutSize {
  static constexpr float kUnset = -1;

  float min = kUnset;
  float preferred = kUnset;
  /// Its share of the room that is left once everything has its preferred size.
  float flexible = kUnset;

  bool operator==(const LayoutSize&) const = default;
};

/// A component with an opinion on its object's size. Answers are cached: call `MarkLayoutDirty` when they
/// change. Of several opinions on one object the highest priority counts, and among equals the largest.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual LayoutSize MeasureWidth() = 0;
  virtual LayoutSize MeasureHeight(float width) = 0;
  virtual int LayoutPriority() const { return 0; }
};

}  // namespace runtime
