#pragma once

#include "foundation/text/localizable_text.h"
#include "runtime/json/json_form.h"

/// Written as {"id": key}, with "textVars" when it has variables. Read from a bare key, or from an object
/// whose last primitive member is the key. Where a text may be absent, an object without a key reads as none
/// rather than failing the whole message.
template <>
struct runtime::JsonForm<Tessel::utils::localization::LocalizableText> {
  using Text = Tessel::utils::localization::LocalizableText;

  static Text Read(JsonReader& reader);
  static std::optional<Text> ReadIfAny(JsonReader& reader);
  static void Write(JsonWriter& writer, const Text& text);
};

/// Read from a bare key, or from an object of "id" and "textVars" and nothing else.
template <>
struct runtime::JsonForm<Tessel::utils::localization::LocalizableTextVariables> {
  using Text = Tessel::utils::localization::LocalizableTextVariables;

  static Text Read(JsonReader& reader);
  static void Write(JsonWriter& writer, const Text& text);
};
