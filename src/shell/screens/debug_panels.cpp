/*
 * Builds a console that shows the log and runs commands, a panel that shows the log alone, and a
 * scene to try them in. Each has an outer object with the components that listen for keys, and an
 * inner part that is shown and hidden. The console's watcher switches its inner panel directly;
 * the log panel follows the animator flag `kOpenFlag`, which the key, the tap and the back button
 * all change. For its lines, each log component is given a hidden template.
 */
#include "shell/screens/debug_panels.h"

#include "engine/debug/cheats.h"
#include "engine/debug/console_input.h"
#include "engine/debug/debug_switches.h"
#include "engine/debug/log_clipboard.h"
#include "engine/debug/log_views.h"
#include "input/context/context_creators.h"
#include "input/gestures/toggle_parameter_on_tap.h"
#include "runtime/scene/camera.h"
#include "shell/screens/kit.h"
#include "storage/settings/log_auto_open_with_config.h"
#include "theme/screen_registry.h"

namespace shell {

namespace {

using namespace theme;
using hfi::core::input::context::CreateInputContext;
using runtime::Animator, runtime::LogType;

// Both lie above the other diagnostics, and the console above the log panel, so it stays on top
// when both are open.
constexpr int kLogOrder = Orders::kDiagnostics + 1;
constexpr int kConsoleOrder = Orders::kDiagnostics + 2;
constexpr const char* kOpenFlag = "Open";

/// On black, against which the red of errors can be read.
Widget<ScrollArea> AddLineList(Box body) {
  return body.Card().Backed(Color::Black()).Grow().Scroll(6).Grow();
}

/// Not one of the kit's texts, whose tone would win over the colour of the entry.
template <class LabelKind>
LabelKind& AddLineTemplate(Box list) {
  auto& line = list.Stack().Named("Line").Hidden().Add<LabelKind>();
  line.SetStyle(StyleOf(TextRole::Caption));
  return line;
}

void AddCommandLine(const ScreenBody& body) {
  const Box row = body.Row();
  const auto field = row.Field<runtime::RichInputField>("console.hint").Grow();
  // The key that closes the console must not end up in the line.
  field.Add<FilterInputWithRegex>().regexValidation = "[\\n`]";
  auto& focus = field.Add<SetFocus>();
  focus.Target = field;
  // The context is found on the root because `ScreenBody` adds it there. Binding to its creation
  // puts the cursor into the field without a click.
  body.Root().Object().GetComponent<CreateInputContext>()->OnContextCreated.Bind(focus, &SetFocus::Focus);
  body.StartAt(field);

  auto& history = field.Add<ConsoleBuffer>();
  history.textField = field;
  auto& runner = field.Add<SubmitCheatButton>();
  runner.inputField = field;
  // The field's events and the button below each reach both the history and the runner. With only
  // one of them bound, a line would be run without being kept, or kept without being run.
  field.OnSubmit(history, &ConsoleBuffer::Event_OnSubmit);
  field->onEndEdit.Bind(runner, &SubmitCheatButton::Event_RunCheatFromEndEdit);
  row.Primary("console.run")
      .OnClick(history, &ConsoleBuffer::Event_OnSubmit)
      .OnClick(runner, &SubmitCheatButton::Event_RunCheat);
}

// Both panels are built active and hide themselves afterwards: their lists have to wake to hear the log.

void BuildConsole(Box canvas) {
  const Box console = canvas.Stack().Named("Console");
  console.Object().SetTag(Finder::TAG);
  console.Add<hfi::core::cheats::Cheats>();
  auto& watcher = console.Add<ConsoleInputWatcher>();

  const ScreenBody body = ScreenBody::Shown(console, "Panel", Page("console.title"), kConsoleOrder);
  // Only the inner panel is switched, so the watcher outside it stays active and can open it
  // again.
  watcher.innerPanel = body.Root();
  body.BackButton().OnClick(watcher, &ConsoleInputWatcher::ToggleConsole);

  const Box lines = AddLineList(body).Content();
  auto& log = lines.Add<LogToRichText>();
  log.template_ = AddLineTemplate<runtime::RichLabel>(lines);
  // Stacks would bury the answers to commands; the log panel has them.
  log.SetStackTraceLevels({});
  body.Header()
      .Secondary("console.copy")
      .WithIcon("content_copy")
      .OnClick(log, &LogToRichText::CopyToClipboard);
  AddCommandLine(body);
}

void ClearLog(ClearConsole& targets) {
  // Holds its own list of the children, so that destroying them cannot disturb the loop.
  const std::vector<Ref<SceneObject>> lines = targets.ConsoleLogHistory()->sceneObject().Children();
  // The first is the template. The list counts its children, so they have to go at once.
  for (std::size_t index = 1; index < lines.size(); ++index) {
    DestroyImmediate(lines[index]);
  }
  // What the copy button gives is kept apart from the lines, and would otherwise still hold the
  // old entries.
  targets.CopyLog()->Clear();
}

/// Gives the object whose animator opens the panel.
Box BuildLogPanel(Box canvas) {
  const Box host = canvas.Stack().Named("Log");
  host.Add<hfi::core::util::LogDispatcher>();
  // Sits on the host and not on the part it shows, so that it and the key listener still work
  // while the panel is closed.
  Animator& animator = host.Animated();
  host.Add<amber::src::cheats::LogAutoOpenWithConfig>().openParam = kOpenFlag;
  auto& key = host.Add<ToggleParameterOnKeyPress>();
  key.KeyCombination = {runtime::KeyCode::F12};
  key.ParameterName = kOpenFlag;

  const Box holder = host.Stack().ShownWhen(kOpenFlag);
  const ScreenBody body = ScreenBody::Shown(holder, "Panel", Page("console.log.title"), kLogOrder);
  // Clears the flag instead of hiding the body. Otherwise the flag would stay set, and the next
  // F12 would clear it rather than open the panel.
  body.BackButton().OnClick(animator, [](Animator& self) { self.SetBool(kOpenFlag, false); });

  const auto list = AddLineList(body);
  auto& log = list.Content().Add<LogToText>();
  log.TextPrototype = AddLineTemplate<runtime::PlainLabel>(list);
  log.scrollRectTransform = list->viewport;

  auto& clearer = holder.Add<ClearConsole>();
  clearer.consoleLogHistory = log.transform();
  clearer.copyLog = holder.Add<CopyLogsToClipboard>();
  body.Header().Secondary("console.log.clear").WithIcon("delete_sweep").OnClick(clearer, ClearLog);
  body.Header()
      .Primary("console.log.copy")
      .WithIcon("content_copy")
      .OnClick(*clearer.copyLog, &CopyLogsToClipboard::Copy);
  return host;
}

Routine ShowConsoleSample() {
  Log::Info("Running cheat: reveal all");
  Log::Warning("The catalog is older than a day.");
  // The entries above are logged before the console opens, which works because its list hears the
  // log while hidden.
  runtime::FindComponentsOfType<ConsoleInputWatcher>().at(0)->ToggleConsole();
  co_return;
}

Routine ShowLogSample() {
  const auto dispatcher = runtime::FindComponentsOfType<hfi::core::util::LogDispatcher>().at(0);
  // Raised on the dispatcher directly, so that the samples reach its listeners without a call to
  // `Log`.
  dispatcher->logMessageReceived.Invoke("The shelves are ready.", "", LogType::Log);
  dispatcher->logMessageReceived.Invoke("The lobby closed the connection.", "Receive\nUpdate",
                                        LogType::Error);
  dispatcher->GetComponent<Animator>()->SetBool(kOpenFlag, true);
  co_return;
}

}  // namespace

void BuildDebugPanels(SceneObject& parent) {
  BuildConsole(ScreenCanvas(parent, "DebugConsole", kConsoleOrder));
  // The tap listener has to sit beside the animator whose flag it toggles, which is why
  // `BuildLogPanel` gives the host.
  auto& tap = BuildLogPanel(ScreenCanvas(parent, "DebugLog", kLogOrder)).Add<ToggleParameterOnTap>();
  tap.tapCount = 2;
  tap.parameterName = kOpenFlag;
}

void BuildConsoleScene(SceneObject& scene) {
  scene.CreateChild("Camera").AddComponent<runtime::Camera>();
  const ScreenBody body = ScreenBody::Shown(ScreenCanvas(scene, "Bench"), "Page",
                                            ScrollingPage("console.scene.title"), Orders::kPages);
  body.Text("console.scene.body");
  const Box buttons = body.Row();
  // `OnClick` passes its receiver first, which is of no use here, and then the constant that
  // follows the handler. So one function serves all three buttons.
  const auto write = [](SceneObject& /*page*/, LogType type) {
    Log::Write(type, "Somebody pressed a button.");
  };
  buttons.Secondary("console.scene.message").OnClick(body.Object(), write, LogType::Log);
  buttons.Secondary("console.scene.warning").OnClick(body.Object(), write, LogType::Warning);
  buttons.Danger("console.scene.error").OnClick(body.Object(), write, LogType::Error);
  BuildDebugPanels(scene);
}

void RegisterDebugPanels() {
  // Each panel is registered by itself, so here the log panel has no tap listener;
  // `BuildDebugPanels` adds that.
  Screens::Register("shell/DebugConsole", BuildConsole, ShowConsoleSample);
  Screens::Register("shell/LogPanel", BuildLogPanel, ShowLogSample);
}

}  // namespace shell
