#pragma once

#include <string>

#include "runtime/ui/widgets/input_field.h"
#include "runtime/vocabulary.h"

namespace hfi::core::session {
class ISessionWriter;
}

namespace hfi::core::cheats {

/// Takes the lines that a tester types. This app defines no cheats, so every line is accepted and ignored; a
/// development build that wants some overrides `RunCheat`.
class Cheats : public Component {
 public:
  virtual void RunCheat(const std::string& /*input*/) {}
  void SetSessionWriter(Ref<session::ISessionWriter> writer) { sessionWriter = std::move(writer); }

  char16_t multipleCheatArgumentDelimiter = u';';

 protected:
  Ref<session::ISessionWriter> sessionWriter;
};

}  // namespace hfi::core::cheats

namespace game::src::cheats {

/// For a button beside a field.
class RunCheatFromInputFieldText : public Component {
 public:
  void Event_RunCheatFromInput() const { cheats->RunCheat(input->Text()); }

  Ref<runtime::InputField> input;
  Ref<hfi::core::cheats::Cheats> cheats;
};

}  // namespace game::src::cheats
