#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "runtime/ui/label.h"
#include "runtime/ui/widgets/scroll_view.h"
#include "runtime/ui/widgets/scrollbar.h"
#include "runtime/vocabulary.h"

// Two lists of the latest log entries. In both, the first child is the inactive template of a line, and the
// oldest line is reused once there are enough. They listen from the moment they wake, also while inactive.

/// Plain lines of bounded length, on the content of a scroll view below a `LogDispatcher`.
class LogToText : public Component {
 public:
  /// In UTF-16 units.
  static constexpr std::size_t MaxLogLength = 1000;

  /// True for errors, assertions and exceptions.
  static bool shouldLogType(runtime::LogType type);

  void HandleLog(const std::string& text, const std::string& stackTrace, runtime::LogType type);

  Ref<runtime::Label> TextPrototype;
  int MaxInstances = 20;
  /// When false, only errors come with their stack.
  bool fullStackLogsAndWarnings = true;
  /// Both may be left empty.
  Ref<runtime::Scrollbar> Bar;
  Ref<runtime::RectTransform> scrollRectTransform;

 private:
  void Awake() override;
  void Update() override;

  /// For how many more frames; the new line has no height until it has been laid out.
  int scrollToBottom = 0;
};

/// Rich lines of chosen levels, on the content of a scroll view. It hears the log directly.
class LogToRichText : public Component {
 public:
  using LogTypes = std::set<runtime::LogType>;

  void SetLogLevels(LogTypes types) { logLevels = std::move(types); }
  void SetStackTraceLevels(LogTypes types) { stackTraceLevels = std::move(types); }
  /// The lines that the list holds.
  void CopyToClipboard() const;

  Ref<runtime::Label> template_;
  int maxInstances = 50;

 private:
  using enum runtime::LogType;

  struct Inbox {
    std::mutex mutex;
    std::deque<runtime::LogEntry> pending;
    // Last, so that no thread can write any more when the queue goes.
    runtime::Log::ListenerToken listening;
  };

  void Awake() override;
  void OnEnable() override { scrollToBottom = true; }
  void Update() override;
  void OnDestroy() override { inbox->listening.reset(); }
  std::optional<runtime::LogEntry> takeNext();

  Transient<Inbox> inbox;
  Ref<runtime::ScrollView> scrollRect;
  LogTypes logLevels{Error, Assert, Warning, Log, Exception};
  LogTypes stackTraceLevels{Error, Assert, Warning, Exception};
  bool scrollToBottom = false;
};
