#pragma once

#include <deque>
#include <string>

#include "runtime/vocabulary.h"

class CopyToClipboard : public Component {
 public:
  void Copy(std::string text) const;
};

/// Keeps the latest entries of the `LogDispatcher` above it, for a copy button.
class CopyLogsToClipboard : public Component {
 public:
  void HandleLog(const std::string& text, const std::string& stackTrace, runtime::LogType type);
  /// Oldest first.
  void Copy() const;
  void Clear() { logs.clear(); }

  int historyCount = 10;
  bool errorsOnly = true;

 private:
  void OnAttached() override { sceneObject().GetOrAddComponent<CopyToClipboard>(); }
  void Awake() override;

  std::deque<std::string> logs;
};

/// Names what a button that clears the console has to empty.
class ClearConsole : public Component {
 public:
  const Ref<Transform>& ConsoleLogHistory() const { return consoleLogHistory; }
  const Ref<CopyLogsToClipboard>& CopyLog() const { return copyLog; }

  Ref<Transform> consoleLogHistory;
  Ref<CopyLogsToClipboard> copyLog;
};
