/*
 * Each message runs a routine of its own that adds it to a shared list, waits and removes it, and
 * the sheet of labels is built anew from that list after both steps.
 */
#include "shell/screen/screen_logger.h"

#include <algorithm>

#include "runtime/ui/canvas.h"
#include "runtime/ui/label.h"

namespace {

constexpr int kSortingOrder = 30000;
constexpr float kFontSize = 20;

}  // namespace

void ScreenLogger::Log(std::string message) {
  auto& instance = Static<Ref<ScreenLogger>>();
  if (!instance) {
    instance = SceneObject::Create("screenLogger").AddComponent<ScreenLogger>();
  }
  instance->writeMsg(std::move(message));
}

Routine ScreenLogger::show(std::string message) {
  msgs.push_back(message);
  redraw();
  co_yield WaitForSeconds(delay);
  // Erases the first equal text, so of two equal messages one keeps its line until the second
  // routine ends.
  msgs.erase(std::ranges::find(msgs, message));
  redraw();
}

void ScreenLogger::redraw() {
  DestroyImmediate(sheet);
  sheet = sceneObject().CreateChild<runtime::RectTransform>("Messages");
  sheet->AddComponent<runtime::Canvas>().SetSortingOrder(kSortingOrder);

  // A copy, since the labels take the texts by move while `msgs` is still needed for the next
  // redraw.
  std::vector<std::string> lines = msgs;
  lines.emplace_back("Showing Screen Logger");
  float top = 0;
  for (std::string& line : lines) {
    auto& label = sheet->CreateChild<runtime::RectTransform>("Line").AddComponent<runtime::PlainLabel>();
    label.rectTransform().Pin({0, 1}, {width, height}, {x, -top});
    label.SetFontSize(kFontSize);
    label.SetColor(Color::White());
    label.SetRaycastTarget(false);
    label.SetText(std::move(line));
    top += y;
  }
}
