/*
 * Small general helpers: a plain assertion, a guard that keeps fallible work out of component
 * constructors, a version query to a system library and an info log.
 */
#include "engine/scene/core_utils.h"

#include "runtime/core/format.h"
#include "runtime/core/shared_library.h"
#include "runtime/vocabulary.h"

namespace CoreUtils {

void Assert(bool condition) {
  if (!condition) throw runtime::Exception("");
}

void AssertNotComponentConstructor() {
  const std::type_info* component = runtime::detail::componentUnderConstruction;
  // Null means that no component constructor is running, so the caller may go on.
  if (!component) return;
  throw InvalidOperationException(
      runtime::Format("Initializing stuff in constructor for {0} that could fail. StackTrace:\n{1}",
                      TypeInfo::Of(*component).FullName(), Log::StackText()));
}

std::string getWineVersion() {
  const char* (*wineGetVersion)() = nullptr;
  runtime::SharedLibrary("ntdll.dll").Bind(wineGetVersion, "wine_get_version");
  return wineGetVersion();
}

void LogInternal(std::string message) { Log::Info(std::move(message)); }

}  // namespace CoreUtils
