#pragma once

#include <string>
#include <vector>

namespace drive {

/// What is wrong with the screen as it stands, one line each: a raw text key, a missing picture or glyph,
/// text outside its box, a control that is too small or cannot be reached. What lies behind the frontmost
/// dialog is not judged. Lists are scrolled through, and put back.
std::vector<std::string> FindScreenFaults();

}  // namespace drive
