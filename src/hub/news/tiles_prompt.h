#pragma once

#include "hub/news/openers.h"
#include "shell/vocabulary.h"

namespace hfi::core::quillBytes::QuillBytesPromptFlavors {
inline constexpr const char* QuillBytesTiles = "QuillBytesTiles";
inline constexpr const char* QuillBytesNews = "QuillBytesNews";
inline constexpr const char* QuillBytesAlert = "QuillBytesAlert";
}  // namespace hfi::core::quillBytes::QuillBytesPromptFlavors

namespace lib {

/// The first few stories side by side. The hub itself never shows it.
class QuillBytesTilesPrompt : public SimpleFlavoredPrompt {
 public:
  explicit QuillBytesTilesPrompt(const Flavors& additionalFlavors = {}) {
    AddFlavors({hfi::core::quillBytes::QuillBytesPromptFlavors::QuillBytesTiles});
    AddFlavors(additionalFlavors);
  }

  void Dismiss() { markResolved(); }
};

class QuillBytesTilesPromptBehavior : public PromptBehaviour<QuillBytesTilesPrompt> {
 public:
  void Event_Dismiss() { Prompt()->Dismiss(); }
};

/// The prompt's opener, which is switched off: it waits for the tiles and then shows nothing.
class ShowQuillBytesTilesPrompt : public hfi::core::quillBytes::DisplayQuillBytesTilesOnSelect {
  Routine showQuillBytes() override { co_return; }
  void hideQuillBytes() override {}
};

}  // namespace lib
