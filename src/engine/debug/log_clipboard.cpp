/*
 * Gathers log entries with their stacks in a bounded queue and joins them for the sibling
 * component that writes the clipboard.
 */
#include "engine/debug/log_clipboard.h"

#include "engine/app/clipboard.h"
#include "engine/debug/log_views.h"
#include "foundation/logging/log_dispatcher.h"

void CopyToClipboard::Copy(std::string text) const { Clipboard::SetText(std::move(text)); }

void CopyLogsToClipboard::Awake() {
  hfi::core::util::LogDispatcher::Above(sceneObject())
      .logMessageReceived.AddListener(this, &CopyLogsToClipboard::HandleLog);
}

void CopyLogsToClipboard::HandleLog(const std::string& text, const std::string& stackTrace,
                                    runtime::LogType type) {
  if (errorsOnly && !LogToText::shouldLogType(type)) return;
  logs.push_back(stackTrace.empty() ? text : text + "\n" + stackTrace);
  // With a count of 10, the eleventh entry pushes out the oldest. A negative count acts as zero,
  // so the loop ends at an empty queue.
  while (std::ssize(logs) > std::max(historyCount, 0)) {
    logs.pop_front();
  }
}

void CopyLogsToClipboard::Copy() const {
  std::string entries;
  for (const std::string& entry : logs) {
    entries += entry + "\n";
  }
  GetComponent<CopyToClipboard>()->Copy(entries);
}
