#pragma once

#include <string>
#include <string_view>

namespace runtime {
class Label;
}

namespace theme {

/// What a widget says. A text written in the source is a localization key, and `{}` is a label that code
/// fills in later. A `std::string` must say what it is, with one of the functions below.
class Words {
 public:
  enum class Kind { Key, Markup };

  Words() = default;
  Words(const char* key) : Words(Kind::Key, key) {}
  Words(std::string_view key) : Words(Kind::Key, std::string(key)) {}
  Words(Kind kind, std::string value) : kind(kind), value(std::move(value)) {}

  bool IsBlank() const { return value.empty(); }
  /// For a new label. A key is looked up whenever the label is enabled.
  void ShowIn(runtime::Label& label) const;
  /// A name for the scene object that shows it.
  std::string NameOr(std::string_view fallback) const;

 private:
  Kind kind = Kind::Markup;
  std::string value;
};

/// A key that is put together at run time.
Words Key(std::string key);
/// Shown exactly as it stands: a number, a name, anything that a player wrote.
Words Literal(std::string_view text);
/// Finished text whose tags count, such as the result of `L::LT` with arguments.
Words Markup(std::string markup);
/// A Material icon, such as "arrow_back".
Words IconNamed(std::string_view name);

}  // namespace theme
