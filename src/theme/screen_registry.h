#pragma once

#include <functional>
#include <string>
#include <vector>

#include "theme/kit/widget.h"

/// Every screen of the app by name, with a way to bring it up filled with sample data. `lodge-drive` opens
/// them (`screen NAME`), and one journey inspects them all at every device size. Name them "module/Screen".
namespace theme::Screens {

/// The empty scene on which screens that stand alone are built.
inline constexpr const char* kPreviewScene = "Preview";

/// A screen that needs nothing else: `build` gets a fresh canvas, and the first frame on it is shown.
/// `fill` runs once all is awake, for behaviour that must be given its data then.
void Register(const std::string& name, std::function<void(Box canvas)> build,
              std::function<Routine()> fill = {});
/// A screen that needs the running app: the app is started if it was not, and `open` waits for what it needs
/// and goes there.
void RegisterInApp(const std::string& name, std::function<Routine()> open);
/// How the running app gets back to where it starts, from wherever a screen of the running app left it. A
/// screen of the running app that follows another one goes there first.
void SetAppStart(std::function<Routine()> goThere);

/// In the order of registration.
std::vector<std::string> Names();
/// Throws for an unknown name. Run it on something that outlives scenes.
Routine Open(std::string name);

/// Registers the preview scene.
void RegisterScene();

/// Gives `L` the packaged English texts, for scenes and tests that run without the app's start-up.
void UseEnglishTexts();

}  // namespace theme::Screens
