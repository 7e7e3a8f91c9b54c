#pragma once

#include <string>

#include "runtime/ui/widgets/image.h"

namespace theme {

/// An image that shows nothing, instead of a plain box, while it has no sprite.
class PictureView : public runtime::Image {
 public:
  /// A missing picture is logged.
  void Load(std::string_view resourcePath);
  /// The path of the last `Load`, if that found nothing and no sprite has been set since.
  std::string MissingPath() const { return GetSprite() ? "" : path; }

  void Draw(runtime::Painter& painter) override;

 private:
  std::string path;
};

/// A ring of dots that chase each other for as long as it is enabled.
class SpinnerView : public runtime::Graphic {
 public:
  void Draw(runtime::Painter& painter) override;

 private:
  void Update() override;

  int leadingDot = 0;
};

}  // namespace theme
