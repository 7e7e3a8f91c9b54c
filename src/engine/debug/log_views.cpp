/*
 * Turns log entries into label lines, reusing the oldest label once a list is full, and keeps the
 * view at the newest line. The plain list builds its line inside the dispatcher's callback. The
 * rich list only queues there, since that callback may run on other threads, and builds its lines
 * in its update. Both scroll again on a later frame.
 */
#include "engine/debug/log_views.h"

#include <array>

#include "engine/app/clipboard.h"
#include "engine/app/hfi_application.h"
#include "engine/scene/instantiation.h"
#include "foundation/logging/log_dispatcher.h"
#include "runtime/core/unicode.h"
#include "runtime/ui/layout/layout.h"

using runtime::Label, runtime::LogType;
using runtime::unicode::TruncateUtf16, runtime::unicode::Utf16Length;

namespace {

constexpr Color kErrorColor{1, 0, 0, 1};
constexpr Color kWarningColor{1, 0.92F, 0.016F, 1};

/// A new line, or the oldest once there are `maxLines`. With `placeAfresh`, a new line has an identity pose
/// and its list's size, whatever the template's.
Label& NextLine(const Ref<Label>& lineTemplate, int maxLines, bool placeAfresh) {
  SceneObject& list = *lineTemplate->sceneObject().Parent();
  // The count includes the template at index 0, so a limit of 20 allows 21 children. Raising the
  // limit to at least 1 guarantees that a line exists at index 1 before it is reused.
  if (list.ChildCount() <= std::max(maxLines, 1)) {
    return placeAfresh ? *SceneObjectUtil::InstantiateAndZero(lineTemplate, list, true)
                       : Instantiate(*lineTemplate, list);
  }
  SceneObject& oldest = list.Child(1);
  oldest.SetAsLastSibling();
  return *oldest.GetComponent<Label>();
}

void ShowEntry(Label& line, LogType type, std::string_view text) {
  // The order must match the numeric values of the log types, which index this array.
  constexpr std::array kTypeNames{"Error", "Assert", "Warning", "Log", "Exception"};
  line.SetText(kTypeNames.at(static_cast<int>(type)) + std::string(": ") + std::string(text));
  if (LogToText::shouldLogType(type)) {
    line.SetColor(kErrorColor);
  } else {
    line.SetColor(type == LogType::Warning ? kWarningColor : Color::White());
  }
  // Copies of the inactive template start hidden, so the line is shown only after its text and
  // colour are set.
  line.sceneObject().SetActive(true);
}

std::string Shortened(const std::string& text, std::size_t length) {
  if (Utf16Length(text) <= length) return text;
  return std::string(TruncateUtf16(text, length)) + "... TRUNCATED";
}

}  // namespace

bool LogToText::shouldLogType(LogType type) { return type != LogType::Warning && type != LogType::Log; }

void LogToText::Awake() {
  hfi::core::util::LogDispatcher::Above(sceneObject())
      .logMessageReceived.AddListener(this, &LogToText::HandleLog);
}

void LogToText::HandleLog(const std::string& text, const std::string& stackTrace, LogType type) {
  scrollToBottom = 2;
  std::string entry = Shortened(text, MaxLogLength);
  const std::size_t length = Utf16Length(text);
  // Message and stack share one limit: a message of 990 units leaves 10 for the stack, and one
  // over 1000 gets none. The truncation mark comes on top of the limit.
  if (length <= MaxLogLength && (fullStackLogsAndWarnings || shouldLogType(type))) {
    entry += "\n" + Shortened(stackTrace, MaxLogLength - length);
  }
  // Trimming removes the line break that an empty stack leaves behind.
  ShowEntry(NextLine(TextPrototype, MaxInstances, true), type, runtime::unicode::TrimEnd(entry));
}

void LogToText::Update() {
  if (scrollToBottom < 1) return;
  --scrollToBottom;
  if (Bar) {
    Bar->SetValue(0);
  }
  if (scrollRectTransform) {
    runtime::RectTransform& content = *runtime::RectTransform::Of(sceneObject());
    // Content 500 high in a view 200 high is moved to 300, which brings its lower edge into view.
    content.SetAnchoredPosition(
        {content.AnchoredPosition().x, content.Size().y - scrollRectTransform->Size().y});
  }
}

void LogToRichText::Awake() {
  scrollRect = GetComponentInParent<runtime::ScrollView>();
  inbox->listening = hfi::core::Engine::HFI::HFIApplication::logMessageReceivedThreaded(
      [this](const runtime::LogEntry& entry) {
        const std::scoped_lock lock(inbox->mutex);
        inbox->pending.push_back(entry);
      });
}

std::optional<runtime::LogEntry> LogToRichText::takeNext() {
  // The lock covers only the removal of one entry. Lines are built without it, so logging from
  // another thread need not wait for the layout.
  const std::scoped_lock lock(inbox->mutex);
  if (inbox->pending.empty()) return std::nullopt;
  runtime::LogEntry entry = std::move(inbox->pending.front());
  inbox->pending.pop_front();
  return entry;
}

void LogToRichText::Update() {
  if (std::exchange(scrollToBottom, false)) {
    scrollRect->SetVerticalNormalizedPosition(0);
  }
  while (const auto entry = takeNext()) {
    scrollToBottom = true;
    if (!logLevels.contains(entry->type)) return;
    const std::string stack = stackTraceLevels.contains(entry->type) ? entry->stack : "";
    ShowEntry(NextLine(template_, maxInstances, false), entry->type, entry->text + stack);
  }
  // The flag stays set after this scroll, so the next update scrolls once more.
  if (scrollToBottom) {
    runtime::Layout::RebuildNow();
    scrollRect->SetVerticalNormalizedPosition(0);
  }
}

void LogToRichText::CopyToClipboard() const {
  std::string lines;
  for (const Ref<SceneObject>& child : sceneObject().Children()) {
    // Skips the inactive template.
    if (child->ActiveSelf()) {
      lines += child->GetComponent<Label>()->Text() + "\n";
    }
  }
  Clipboard::SetText(lines);
}
