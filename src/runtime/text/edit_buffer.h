#pragma once

#include <algorithm>
#include <string>

namespace runtime {

/// Text that is being edited, with its caret and selection. Positions count code points.
class EditBuffer {
 public:
  enum class Step { Character, Word };
  enum class Selection { Drop, Extend };

  const std::u32string& Characters() const { return characters; }
  int Length() const { return static_cast<int>(characters.size()); }
  /// Leaves the caret at the end.
  void Assign(std::u32string value);

  int Caret() const { return caret; }
  int SelectionStart() const { return std::min(caret, anchor); }
  int SelectionEnd() const { return std::max(caret, anchor); }
  bool HasSelection() const { return caret != anchor; }
  std::u32string Selected() const;

  /// Clamps.
  void MoveTo(int position, Selection selection = Selection::Drop);
  void SelectAll();
  void SelectWordAt(int position);
  /// The positions one step from the caret. A letter is never parted from its accents.
  int Before(Step step) const;
  int After(Step step) const;

  /// In place of the selection.
  void Insert(char32_t character);
  /// Erases the selection, or without one everything between the caret and `position`.
  void EraseTowards(int position);

 private:
  bool isInWord(int position) const;

  std::u32string characters;
  int caret = 0;
  int anchor = 0;
};

}  // namespace runtime
