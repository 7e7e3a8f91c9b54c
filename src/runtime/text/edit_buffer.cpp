/*
 * Edits text around a caret and an anchor, with the selection between them. Both stay between 0
 * and Length(), because MoveTo clamps and the edits end in it.
 */
#include "runtime/text/edit_buffer.h"

#include "runtime/core/unicode.h"

namespace runtime {

void EditBuffer::Assign(std::u32string value) {
  characters = std::move(value);
  MoveTo(Length());
}

std::u32string EditBuffer::Selected() const {
  return characters.substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void EditBuffer::MoveTo(int position, Selection selection) {
  caret = std::clamp(position, 0, Length());
  if (selection == Selection::Drop) {
    anchor = caret;
  }
}

void EditBuffer::SelectAll() {
  anchor = 0;
  caret = Length();
}

void EditBuffer::SelectWordAt(int position) {
  MoveTo(position);
  // MoveTo has put both ends in one place. In "one two" they spread from position 5 to 4 and 7.
  while (isInWord(anchor - 1)) {
    --anchor;
  }
  while (isInWord(caret)) {
    ++caret;
  }
}

int EditBuffer::Before(Step step) const {
  int position = std::max(caret - 1, 0);
  // By word this stops at a word's start: in "one two" from 7 to 4, then to 0.
  while (position > 0 && (step == Step::Word ? !isInWord(position) || isInWord(position - 1)
                                             : unicode::IsNonSpacingMark(characters[position]))) {
    --position;
  }
  return position;
}

int EditBuffer::After(Step step) const {
  int position = std::min(caret + 1, Length());
  // By word this stops at a word's end: in "one two" from 0 to 3, then to 7.
  while (position < Length() && (step == Step::Word ? !isInWord(position - 1) || isInWord(position)
                                                    : unicode::IsNonSpacingMark(characters[position]))) {
    ++position;
  }
  return position;
}

void EditBuffer::Insert(char32_t character) {
  // Without a selection the range is empty and nothing is erased.
  EraseTowards(caret);
  characters.insert(caret, 1, character);
  MoveTo(caret + 1);
}

void EditBuffer::EraseTowards(int position) {
  if (!HasSelection()) {
    MoveTo(position, Selection::Extend);
  }
  const int start = SelectionStart();
  characters.erase(start, SelectionEnd() - start);
  MoveTo(start);
}

bool EditBuffer::isInWord(int position) const {
  // Positions off either end count as outside a word, so the loops above may probe -1 and
  // Length().
  return position >= 0 && position < Length() &&
         (unicode::IsLetterOrDigit(characters[position]) || unicode::IsNonSpacingMark(characters[position]));
}

}  // namespace runtime
