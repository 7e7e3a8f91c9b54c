#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/scene/scene_object.h"

namespace runtime {
class Graphic;
}

/// What someone in front of the screen could read and press.
namespace drive {

/// What shows, front to back, followed by everything else in the lists that show.
std::vector<runtime::Graphic*> ReachableGraphics();

/// Without markup, back to front. Texts that are faded out, scrolled away or behind a  page are
/// left out.
std::vector<std::string> VisibleTexts();

/// What a command's target stands for, front to back: the labels that read exactly so, or else those that
/// contain it, or else (if it has a "/") the objects whose path ends in it. Rows that a list could be
/// scrolled to are among them.
std::vector<runtime::Ref<runtime::SceneObject>> FindTargets(std::string_view target);

/// The targets that a click is meant for: a button's caption goes before a heading with the same words.
std::vector<runtime::Ref<runtime::SceneObject>> FindClickTargets(std::string_view target);

/// What a press at the point would meet first, or null for nothing.
runtime::SceneObject* FrontAt(runtime::Vector2 point);
/// A point of the screen at which the pointer reaches the object, or the control that it is part of.
std::optional<runtime::Vector2> PointOn(runtime::SceneObject& object);
/// False for a control that is switched off, and for its parts.
bool IsUsable(const runtime::SceneObject& object);
/// Scrolls every list around the object so that it shows.
void ScrollTo(const runtime::SceneObject& object);

struct Control {
  std::string path;
  std::string text;
  runtime::Vector2 point;
  bool isField = false;
};

enum class Search {
  /// Tries every point against one walk over the screen's flat canvases.
  Quick,
  /// Asks the event system about every point, as a press would; the check on the quick search.
  Thorough,
};

/// What can be pressed now.
std::vector<Control> PressableControls(Search search = Search::Quick);

/// The active objects, one a line and indented, with their components, texts and places on the screen.
std::vector<std::string> DescribeTree();

}  // namespace drive
