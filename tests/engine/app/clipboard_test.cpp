#include "engine/app/clipboard.h"

#include "runtime/core/task.h"
#include "support/runtime_test.h"

namespace {

using ClipboardTest = RuntimeTest;

TEST_F(ClipboardTest, WorksFromTheMainThreadAndFromAWorker) {
  EXPECT_EQ(Clipboard::GetText(), "");
  Clipboard::SetText("main", true);

  const auto worker =
      runtime::RunInBackground([] { Clipboard::SetText(Clipboard::GetText() + " and worker", true); });
  ASSERT_TRUE(RunUntil([&] { return worker.IsDone(); }));
  EXPECT_EQ(device->ClipboardText(), "main and worker");
}

}  // namespace
