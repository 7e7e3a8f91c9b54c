/*
 * Checks that escaping keeps every character, then reads the raw input as markup, shapes it once
 * and lays that one shaped text out in four kinds of box.
 */
#include <cstdint>
#include <cstdlib>

#include "runtime/core/log.h"
#include "runtime/core/unicode.h"
#include "runtime/device/test_device.h"
#include "runtime/runtime.h"
#include "runtime/text/text_layout.h"
#include "save_checks.h"

using namespace runtime;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Static, so that the runtime outlives this call and is there for each input.
  static const Runtime app(std::make_shared<SteppedClock>());
  Device::Install(std::make_shared<TestDevice>(ScratchFolder()));
  Log::SetPrinting(false);
  DefineMarkupStyle("H2", {.family = "Vollkorn", .sizeFactor = 2});
  return 0;
}

// Any bytes must lay out in any box with a place for every caret, and must come back unchanged once escaped.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (StyledText::FromMarkup(EscapeMarkup(input), {}).characters != unicode::ToUtf32(input)) {
    std::abort();
  }

  const ShapedText text(StyledText::FromMarkup(input, {}));
  // The length picks the room, so an input always repeats: 100 bytes give 3 by 39, and a length
  // divisible by 97 gives no width at all.
  const Vector2 room(size % 97, size % 61);
  for (const TextBox& box :
       {TextBox{}, TextBox{.size = room}, TextBox{.size = room, .maxLines = 2},
        TextBox{.size = room, .wrap = TextWrap::NoWrap, .overflow = TextOverflow::Ellipsis}}) {
    const TextLayout layout = TextLayout::Of(text, box);
    layout.CaretX(layout.CharacterAt(room));
  }
  return 0;
}
