/*
 * Sets an animator flag when a serious message arrives from the log dispatcher. It listens only
 * while enabled, and asks an optional control on its own object for permission each time.
 */
#include "foundation/logging/log_auto_open.h"

#include "runtime/animation/animator.h"
#include "runtime/device/application.h"

namespace hfi::core::util {

using runtime::Animator;
using runtime::LogType;

void LogAutoOpen::HandleLog(const std::string&, const std::string&, LogType type) {
  if (type == LogType::Log || type == LogType::Warning || !shouldOpen()) return;
  GetComponent<Animator>()->SetBool(openParam, true);
}

bool LogAutoOpen::shouldOpen() const {
  return !runtime::Application::IsEditor() && (!openControl || openControl->ShouldOpen());
}

// Guarantees the animator that `HandleLog` uses without a check.
void LogAutoOpen::OnAttached() { sceneObject().GetOrAddComponent<Animator>(); }

void LogAutoOpen::OnEnable() {
  // A dispatcher that was assigned or found earlier is kept; the search throws when there is none
  // above.
  if (!dispatcher) {
    dispatcher = LogDispatcher::Above(sceneObject());
  }
  dispatcher->logMessageReceived.AddListener(this, &LogAutoOpen::HandleLog);
  // Looked up again at each enabling. Without a control, opening is allowed outside the editor.
  openControl = GetComponent<IDebugLogOpenControl>();
}

void LogAutoOpen::OnDisable() {
  // The dispatcher may have been destroyed before this component.
  if (dispatcher) {
    dispatcher->logMessageReceived.RemoveListener(this, &LogAutoOpen::HandleLog);
  }
}

}  // namespace hfi::core::util
