#include "runtime/render/gl_window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/exceptions.h"
#include "runtime/core/scope_exit.h"
#include "runtime/core/task.h"

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define LODGE_THREAD_SANITIZER 1
// Mesa's drivers, the software one included, run threads of their own and are not built for the thread
// sanitizer, which then takes their locking for races. What they do is theirs to answer for.
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:*_dri.so\ncalled_from_lib:libgallium*\n";
}
#endif
#endif

namespace runtime {

namespace {

/// About as many as a start paints pictures on at once.
constexpr int kWorkersForTheStart = 6;

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value != '\0';
}

/// The windows whose drivers are being loaded, for the whole process.
class DriverLoads {
 public:
  static DriverLoads& Get() {
    static DriverLoads loads;
    return loads;
  }

  void Begin() {
    const std::scoped_lock lock(mutex);
    ++underway;
  }

  void End() {
    {
      const std::scoped_lock lock(mutex);
      --underway;
    }
    done.notify_all();
  }

  void WaitForAll() {
    std::unique_lock lock(mutex);
    done.wait(lock, [this] { return underway == 0; });
  }

 private:
  std::mutex mutex;
  std::condition_variable done;
  int underway = 0;
};

[[noreturn]] void ThrowUnusable(const std::string& what) {
  throw NotSupportedException(what + " (" + SDL_GetError() + ").");
}

SDL_Window* OpenWindow(GlWindow::Kind kind, const std::string& title, int width, int height) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  const Uint32 presence =
      kind == GlWindow::Kind::OnScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                          SDL_WINDOW_OPENGL | presence);
}

#ifdef LODGE_THREAD_SANITIZER
/// The sanitizer ends the program when a library that it passes over is unloaded, as a driver is when the
/// display closes. Opening each driver once more, never to be unloaded, keeps it until the process ends.
void KeepDriversLoaded() {
  std::vector<std::string> drivers;
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* found) {
        const std::string_view path = library->dlpi_name;
        if (path.ends_with("_dri.so") || path.find("/libgallium") != std::string_view::npos) {
          static_cast<std::vector<std::string>*>(found)->emplace_back(path);
        }
        return 0;
      },
      &drivers);
  // Not while the libraries are being listed, which holds the loader's lock.
  for (const std::string& driver : drivers) {
    dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
}
#else
void KeepDriversLoaded() {}
#endif

}  // namespace

GlWindow::VideoSystem::VideoSystem(Kind kind) : kind(kind) {
  if (kind == Kind::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads the events into which an interrupt would be turned.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else if (!IsSet("SDL_VIDEODRIVER")) {
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
      throw NotSupportedException("There is no display to open a window on.");
    }
    // Left to itself, SDL falls back on a driver that shows nothing.
    const char* drivers = IsSet("WAYLAND_DISPLAY") ? "wayland,x11" : "x11";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    ThrowUnusable("There is no display to open a window on");
  }
}

GlWindow::VideoSystem::~VideoSystem() {
  if (kind == Kind::OnScreen) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

GlWindow::GlWindow(Kind kind, const std::string& title, int width, int height, Opening opening)
    : video(kind), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
  if (opening == Opening::Now) {
    open(kind, title, width, height);
    return;
  }
  // Starting a thread waits while the driver is being loaded, and the caller is about to start work.
  KeepWorkersReady(kWorkersForTheStart);
  DriverLoads::Get().Begin();
  ScopeExit unstarted([] { DriverLoads::Get().End(); });
  this->opening = std::async(std::launch::async, [this, kind, title, width, height] {
    // What SDL keeps for this thread, which it did not start, is freed only when asked.
    const ScopeExit freeThreadData(SDL_TLSCleanup);
    open(kind, title, width, height, [] { DriverLoads::Get().End(); });
    // The context can be current on one thread at a time.
    SDL_GL_MakeCurrent(window.get(), nullptr);
  });
  unstarted.Dismiss();
}

GlWindow::~GlWindow() {
  if (opening.valid()) {
    opening.wait();
  }
}

void GlWindow::open(Kind kind, const std::string& title, int width, int height,
                    const std::function<void()>& driverLoaded) {
  {
    // An OpenGL window loads the driver as it is made, whether it is made or not.
    const ScopeExit loaded([&] {
      if (driverLoaded) driverLoaded();
    });
    window.reset(OpenWindow(kind, title, width, height));
  }
  context.reset(window ? SDL_GL_CreateContext(window.get()) : nullptr);
  if (!context) {
    ThrowUnusable("OpenGL ES 3.0 is not available");
  }
  KeepDriversLoaded();
  if (kind == Kind::Offscreen) {
    // The driver stays loaded until the process ends: when it is unloaded, it leaks what it keeps in globals.
    SDL_GL_LoadLibrary(nullptr);
  }
}

void GlWindow::Wait() {
  if (opening.valid()) {
    try {
      opening.get();
      if (SDL_GL_MakeCurrent(window.get(), context.get()) != 0) {
        ThrowUnusable("OpenGL ES 3.0 is not available");
      }
    } catch (const NotSupportedException&) {
      failure = std::current_exception();
    }
  }
  if (failure) {
    std::rethrow_exception(failure);
  }
}

void GlWindow::Present() { SDL_GL_SwapWindow(window.get()); }

void WaitWhileDriversLoad() { DriverLoads::Get().WaitForAll(); }

}  // namespace runtime
