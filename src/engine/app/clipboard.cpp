#include "engine/app/clipboard.h"

#include <utility>

#include "runtime/core/log.h"
#include "runtime/core/main_thread.h"
#include "runtime/core/task.h"
#include "runtime/device/device.h"

namespace Clipboard {

using runtime::Device;

void SetText(std::string newText, bool forceSynchronous) {
  const runtime::TaskCompletionSource<> copy;
  runtime::MainThread::Run([copy, text = std::move(newText)] {
    copy.SetOutcomeOf([&] {
      if (!Device::Current().SetClipboardText(text)) {
        runtime::Log::Error("Unable to get clipboardService");
      }
    });
  });
  if (forceSynchronous) {
    copy.GetTask().Wait();
  }
}

void GetTextAsync(std::function<void(const std::optional<std::string>&)> callback) {
  runtime::MainThread::Run([callback = std::move(callback)] { callback(Device::Current().ClipboardText()); });
}

std::string GetText() {
  const runtime::TaskCompletionSource<std::string> answer;
  GetTextAsync([answer](const std::optional<std::string>& text) { answer.SetResult(text.value_or("")); });
  answer.GetTask().Wait();
  return answer.GetTask().Result();
}

}  // namespace Clipboard
