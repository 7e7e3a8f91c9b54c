#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/input/key_code.h"
#include "runtime/ui/widgets/input_field.h"
#include "runtime/vocabulary.h"

// The debug console's opening and its command line.

/// Shows and hides the console when a key is released, when enough fingers have come down, or when all the
/// listed axes have become deflected. The panel starts hidden.
class ConsoleInputWatcher : public Component {
 public:
  /// Listens for the back-quote before any console is built, for start-up on its way to a scene that may have
  /// one: the first console to start then opens if the key was released meanwhile (an odd number of times).
  /// Listening ends as that console starts, or at `StopHearingEarly`.
  static void HearEarly();
  static void StopHearingEarly();

  void ToggleConsole() const { innerPanel->SetActive(!innerPanel->ActiveSelf()); }

  runtime::KeyCode keyboardKey = runtime::KeyCode::BackQuote;
  int touchScreenReq = 3;
  std::vector<std::string> joystickAxes;
  Ref<SceneObject> innerPanel;

 private:
  void Start() override;
  void Update() override;
  bool fingersCameDown() const;
  bool axesAreDeflected() const;

  bool axesWereDeflected = false;
};

/// The lines that were submitted, in a ring through which the up and down arrows walk.
class ConsoleBuffer : public Component {
 public:
  static constexpr int BUFFER_SIZE = 32;

  void Event_OnSubmit();

  Ref<runtime::InputField> textField;

 private:
  void Update() override;

  std::array<std::string, BUFFER_SIZE> buffer;
  /// The slot that is written next, and the one that is shown.
  int currentIndex = 0;
  int userIndex = 0;
};

/// Logs the command line, hands it to the scene's `Cheats` and empties it.
class SubmitCheatButton : public Component {
 public:
  void Event_RunCheat() const;
  /// Runs the line only if it was Enter that ended the editing.
  void Event_RunCheatFromEndEdit() const;

  Ref<runtime::InputField> inputField;
};

/// Beside a field: refuses each character that the expression matches, and all beyond U+FFFF.
class FilterInputWithRegex : public Component {
 public:
  /// Read at the start.
  std::string regexValidation = "[\\n]";

 private:
  void Start() override;
};

class SetFocus : public Component {
 public:
  void Focus() const;
  static void UnFocus();

  Ref<SceneObject> Target;
};
