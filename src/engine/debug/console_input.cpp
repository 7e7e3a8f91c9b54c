/*
 * Handles the input of a debug console: showing it, recalling earlier lines, running a line as a
 * cheat, refusing characters and moving the focus. Back-quote releases made before a console
 * exists are gathered in shared state, which the watcher takes over and clears when it starts.
 * From then on the watcher polls the keyboard, touches and joystick axes in each update.
 */
#include "engine/debug/console_input.h"

#include <algorithm>
#include <regex>

#include "engine/app/hfi_application.h"
#include "engine/debug/cheats.h"
#include "engine/scene/component_lookups.h"
#include "foundation/vocabulary.h"
#include "runtime/core/frame.h"
#include "runtime/core/statics.h"
#include "runtime/core/unicode.h"
#include "runtime/input/input.h"
#include "runtime/ui/events/event_system.h"

using hfi::core::Engine::HFI::HFIApplication::isMobilePlatform;
using runtime::EventSystem, runtime::Input, runtime::KeyCode, runtime::TouchPhase;

namespace {

/// What the back-quote did while there was no console to hear it.
struct EarlyPresses {
  Subscription hearing;
  bool opens = false;
};

}  // namespace

// At the end of the frame, so that the frame in which a console starts is its own to hear.
void ConsoleInputWatcher::HearEarly() {
  EarlyPresses& early = runtime::Static<EarlyPresses>();
  early.opens = false;
  early.hearing = runtime::FrameEvent(runtime::FramePhase::End).Subscribe([&early] {
    // Each release flips the flag, so two of them cancel out and the console starts hidden.
    if (Input::GetKeyUp(KeyCode::BackQuote)) early.opens = !early.opens;
  });
}

void ConsoleInputWatcher::StopHearingEarly() {
  EarlyPresses& early = runtime::Static<EarlyPresses>();
  early.hearing.Reset();
  early.opens = false;
}

void ConsoleInputWatcher::Start() {
  EarlyPresses& early = runtime::Static<EarlyPresses>();
  // Must be read before the call below, which resets both the subscription and the flag.
  const bool opens = early.hearing && early.opens;
  StopHearingEarly();
  // Built shown, so that its lists wake: hidden now, unless a press came first.
  innerPanel->SetActive(opens);
}

void ConsoleInputWatcher::Update() {
  // Keeps the last state so that a held stick toggles once, when the axes leave rest. It stands
  // outside the condition because a key press would otherwise short-circuit it and leave the state
  // stale.
  const bool wereDeflected = std::exchange(axesWereDeflected, axesAreDeflected());
  if (Input::GetKeyUp(keyboardKey) || fingersCameDown() || (axesWereDeflected && !wereDeflected)) {
    ToggleConsole();
  }
}

bool ConsoleInputWatcher::fingersCameDown() const {
  int held = 0;
  bool anyBegan = false;
  for (const runtime::Touch& touch : Input::Touches()) {
    // A touch that has just ended is still listed but no longer held. With touchScreenReq at 3, a
    // third finger joining two resting ones toggles the console; holding all three does not toggle
    // it again, but a fourth coming down does.
    held += touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled ? 1 : 0;
    anyBegan = anyBegan || touch.phase == TouchPhase::Began;
  }
  return anyBegan && held >= touchScreenReq;
}

bool ConsoleInputWatcher::axesAreDeflected() const {
  const auto isAtRest = [](const std::string& axis) {
    return runtime::Approximately(Input::GetAxis(axis), 0);
  };
  // None of an empty list is at rest, so without the first check a console with no axes would
  // count as deflected.
  return !joystickAxes.empty() && std::ranges::none_of(joystickAxes, isAtRest);
}

void ConsoleBuffer::Event_OnSubmit() {
  // currentIndex is the slot to write next; once the ring is full, that slot holds the oldest
  // line. If the cheat button works on the same field, this has to run first, because running a
  // cheat clears the text.
  buffer[currentIndex] = textField->Text();
  currentIndex = (currentIndex + 1) % BUFFER_SIZE;
  userIndex = currentIndex;
}

void ConsoleBuffer::Update() {
  if (Input::GetKeyDown(KeyCode::UpArrow)) {
    // Adding BUFFER_SIZE keeps the remainder from going negative: in a ring of 10, slot 0 leads to
    // (0 + 10 - 1) % 10 = 9.
    const int previous = (userIndex + BUFFER_SIZE - 1) % BUFFER_SIZE;
    // Going back stops short of the write slot, so at most BUFFER_SIZE - 1 lines can be recalled.
    if (previous == currentIndex) return;
    userIndex = previous;
  } else if (Input::GetKeyDown(KeyCode::DownArrow)) {
    userIndex = (userIndex + 1) % BUFFER_SIZE;
  } else {
    return;
  }
  // The write slot stands for a blank new line, so any old text still stored there is not shown.
  const std::string line = userIndex == currentIndex ? "" : buffer[userIndex];
  textField->SetText(line);
  textField->SetCaretPosition(static_cast<int>(line.size()));
}

void SubmitCheatButton::Event_RunCheat() const {
  const std::string line = inputField->Text();
  Log::Info("Running cheat: " + line);
  Finder::FindOrThrow<hfi::core::cheats::Cheats>().RunCheat(line);
  inputField->SetText("");
  // On a phone that would bring up the keyboard over the answer.
  if (!isMobilePlatform()) {
    inputField->ActivateInputField();
  }
}

void SubmitCheatButton::Event_RunCheatFromEndEdit() const {
  const bool typedLineFeed = isMobilePlatform() && Input::TypedText().find('\n') != std::string::npos;
  // The end of an edit alone does not submit the line: it takes Return, or on a phone a typed line
  // feed.
  if (!Input::GetKeyDown(KeyCode::Return) && !typedLineFeed) return;
  Event_RunCheat();
  // On a phone this is the only activation, since Event_RunCheat leaves it out there.
  inputField->ActivateInputField();
}

void FilterInputWithRegex::Start() {
  constexpr char32_t kLastSingleUnit = 0xFFFF;
  const std::u32string expression = runtime::unicode::ToUtf32(regexValidation);
  const std::wregex pattern(std::wstring(expression.begin(), expression.end()));

  auto& field = SceneObjectUtil::GetComponentOrThrow<runtime::InputField>(sceneObject());
  field.validators.emplace_back([pattern](const std::string& /*text*/, int /*position*/, char32_t character) {
    // The pattern describes what to refuse: "[0-9]" keeps digits out. It sees one character at a
    // time, so it cannot depend on the neighbours. Characters beyond a single 16-bit unit are
    // refused before the cast, which could cut them short where wchar_t is that narrow.
    const bool isRefused = character > kLastSingleUnit ||
                           std::regex_search(std::wstring(1, static_cast<wchar_t>(character)), pattern);
    return isRefused ? U'\0' : character;
  });
}

void SetFocus::Focus() const {
  const auto events = EventSystem::Current();
  // A call made while the event system is already changing its selection is dropped, so it does
  // not start a second change inside the first.
  if (events && !events->AlreadySelecting() && events->SelectedObject() != Target) {
    events->SetSelectedObject(Target);
  }
}

void SetFocus::UnFocus() {
  if (const auto events = EventSystem::Current()) {
    events->SetSelectedObject(nullptr);
  }
}
