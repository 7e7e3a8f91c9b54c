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

TEST_F(ClipboardTest, AClipboardOutOfReachIsLoggedAndPastesNothing) {
  Clipboard::SetText("kept", true);
  device->hasClipboard = false;
  Clipboard::SetText("lost", true);
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Unable to get clipboardService"));
  EXPECT_EQ(Clipboard::GetText(), "");

  device->hasClipboard = true;
  EXPECT_EQ(Clipboard::GetText(), "kept");
}

}  // namespace
