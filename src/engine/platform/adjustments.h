#pragma once

#include <optional>

#include "runtime/ui/geometry.h"
#include "runtime/vocabulary.h"

namespace runtime {
class GridLayoutGroup;
class LayoutElement;
class LinearLayoutGroup;
class PlainLabel;
class RectTransform;
class RichLabel;
}  // namespace runtime

// An adjustment is a set of values for one kind of component. `ApplyAdjustment` writes them all to the
// target's component of that kind, and throws when it has none. `Approximately` tells whether a component
// shows them already.
namespace hfi::core::platformdependent {

struct PlatformDependentTransformAdjustment {
  void ApplyAdjustment(SceneObject& target) const;

  Vector3 position{};
  Vector3 scale{1, 1, 1};
};

struct PlatformDependentRectAdjustment {
  void ApplyAdjustment(SceneObject& target) const;
  bool Approximately(const runtime::RectTransform& rect) const;

  Vector2 position{};
  Vector2 sizeDelta{};
  Vector2 anchorMin{};
  Vector2 anchorMax{};
  Vector2 pivot{};
  Vector3 localScale{1, 1, 1};
};

struct PlatformDependentLayoutAdjustment {
  void ApplyAdjustment(SceneObject& target) const;
  bool Approximately(const runtime::LinearLayoutGroup& group) const;

  float spacing = 0;
  runtime::RectOffset padding{};
};

struct PlatformDependentGridLayoutAdjustment {
  void ApplyAdjustment(SceneObject& target) const;
  bool Approximately(const runtime::GridLayoutGroup& grid) const;

  Vector2 cellSize{100, 100};
  Vector2 spacing{};
  runtime::RectOffset padding{};
};

struct PlatformDependentLayoutElementAdjustment {
  void ApplyAdjustment(SceneObject& target) const;
  bool Approximately(const runtime::LayoutElement& element) const;

  bool ignoreLayout = false;
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;
};

struct PlatformDependentTextAdjustment {
  void ApplyAdjustment(SceneObject& target) const;
  bool Approximately(const runtime::PlainLabel& label) const;

  int fontSize = 0;
  bool bestFit = false;
  int minSize = 0;
  int maxSize = 0;
  /// The alignment that leaves the label's own.
  static constexpr std::nullopt_t TEXT_ANCHOR_UNDEFINED = std::nullopt;

  std::optional<runtime::TextAnchor> alignment{TEXT_ANCHOR_UNDEFINED};
};

struct PlatformDependentRichTextAdjustment {
  void ApplyAdjustment(SceneObject& target) const;
  bool Approximately(const runtime::RichLabel& label) const;

  float fontSize = 0;
  bool autoSize = false;
  float minSize = 0;
  float maxSize = 0;
  // The margins.
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

}  // namespace hfi::core::platformdependent
