#pragma once

#include <functional>
#include <optional>
#include <string>

/// The system's clipboard, for any thread. The work is done on the main thread, so there it is done at once,
/// and elsewhere the forms that wait need the frames to go on.
namespace Clipboard {

/// A clipboard that cannot be reached is logged as an error.
void SetText(std::string newText, bool forceSynchronous = false);

/// Calls back on the main thread, with nothing when the clipboard is empty.
void GetTextAsync(std::function<void(const std::optional<std::string>&)> callback);
/// Empty when the clipboard is.
std::string GetText();

}  // namespace Clipboard
