/*
 * Puts words on a label: a key that is not blank goes to a localizer component, and anything else
 * is set as text at once.
 */
#include "theme/kit/words.h"

#include "runtime/ui/label.h"
#include "storage/localization/text_localizers.h"

namespace theme {

void Words::ShowIn(runtime::Label& label) const {
  if (kind == Kind::Key && !IsBlank()) {
    label.sceneObject().AddComponent<Tessel::utils::localization::RichTextLocalizer>(value);
  } else {
    label.SetText(value);
  }
}

std::string Words::NameOr(std::string_view fallback) const {
  return kind == Kind::Key && !IsBlank() ? value : std::string(fallback);
}

Words Key(std::string key) { return {Words::Kind::Key, std::move(key)}; }

// Escaping comes first, so that tags in the text show as characters instead of taking effect.
Words Literal(std::string_view text) { return Markup(runtime::EscapeMarkup(text)); }

Words Markup(std::string markup) { return {Words::Kind::Markup, std::move(markup)}; }

Words IconNamed(std::string_view name) { return Markup("<icon=" + std::string(name) + ">"); }

}  // namespace theme
