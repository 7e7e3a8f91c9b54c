#pragma once

#include <vector>

#include "input/zoom/moz.h"

namespace hfi::core::ui::moz {

/// An offset is either in units of the canvas or "factored": in widths and heights of the source.
class MozOffset : public Component, public IMozContentPositionOffsetSource {
 public:
  /// Unless set, the outermost one above.
  Ref<Canvas> mozCanvas;

 protected:
  void Start() override;
  Vector2 inPixels(Vector2 offset, bool isFactored, const IMozSource& source) const;
};

class MozOffsetSimple : public MozOffset {
 public:
  void OffsetContentScreenPosition(IMozContent& mozContent, const IMozSource& source,
                                   Vector2& contentScreenPosition) override;

  Vector2 mozPositionOffset{};
  bool offsetIsFactored = false;
};

struct OffsetByScreenSegment {
  Ref<RectTransform> screenSegmentRect;
  Vector2 offset{};
  bool offsetIsFactored = true;
};

/// Applies the offset of the segment that holds most of the source; of equals, the first. Its canvas needs a
/// camera.
class MozOffsetPositionByScreenSegment : public MozOffset {
 public:
  void OffsetContentScreenPosition(IMozContent& mozContent, const IMozSource& source,
                                   Vector2& contentScreenPosition) override;

  /// Whether it does nothing while there is a mouse cursor.
  bool forTouchModeOnly = true;
  std::vector<OffsetByScreenSegment> offsetsByScreenSegments;
};

/// Pushes the content off its source, sideways towards the middle of the canvas.
class MozOffsetToAvoidSourceOverlap : public MozOffset {
 public:
  void OffsetContentScreenPosition(IMozContent& mozContent, const IMozSource& source,
                                   Vector2& contentScreenPosition) override;

  /// Whether it does nothing while there is a mouse cursor.
  bool forTouchModeOnly = true;
  /// Each push clears only the overlap that it found, so a content narrower than its source needs several.
  int maxAttempts = 1;

 private:
  void Start() override;
};

}  // namespace hfi::core::ui::moz
