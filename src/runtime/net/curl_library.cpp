#include "runtime/net/curl_library.h"

#include <memory>
#include <mutex>

#include "runtime/core/exceptions.h"
#include "runtime/core/shared_library.h"
#include "runtime/core/task.h"

namespace runtime {

/// One load for the whole process: the library outlives the runtime that loaded it, and later ones find it
/// loaded.
struct CurlLibrary::Loader {
  using Loading = Task<std::shared_ptr<const CurlLibrary>>;

  static Loader& Get() {
    static Loader loader;
    return loader;
  }

  static std::shared_ptr<const CurlLibrary> Load(const std::string& name) {
    const SharedLibrary library(name);
    auto curl = std::make_shared<CurlLibrary>();
    library.Bind(curl->globalInit, "curl_global_init");
    library.Bind(curl->free, "curl_free");
    library.Bind(curl->easyInit, "curl_easy_init");
    library.Bind(curl->easyCleanup, "curl_easy_cleanup");
    library.Bind(curl->easySetopt, "curl_easy_setopt");
    library.Bind(curl->easyGetinfo, "curl_easy_getinfo");
    library.Bind(curl->easyStrerror, "curl_easy_strerror");
    library.Bind(curl->easyEscape, "curl_easy_escape");
    library.Bind(curl->slistAppend, "curl_slist_append");
    library.Bind(curl->slistFreeAll, "curl_slist_free_all");
    library.Bind(curl->multiInit, "curl_multi_init");
    library.Bind(curl->multiCleanup, "curl_multi_cleanup");
    library.Bind(curl->multiAddHandle, "curl_multi_add_handle");
    library.Bind(curl->multiRemoveHandle, "curl_multi_remove_handle");
    library.Bind(curl->multiPerform, "curl_multi_perform");
    library.Bind(curl->multiWait, "curl_multi_wait");
    library.Bind(curl->multiPoll, "curl_multi_poll");
    library.Bind(curl->multiInfoRead, "curl_multi_info_read");
    library.Bind(curl->url, "curl_url");
    library.Bind(curl->urlCleanup, "curl_url_cleanup");
    library.Bind(curl->urlSet, "curl_url_set");
    library.Bind(curl->urlGet, "curl_url_get");

    // What the first transfer would do otherwise, and here rather than on the main thread.
    if (const CURLcode result = curl->globalInit(CURL_GLOBAL_DEFAULT); result != CURLE_OK) {
      throw NotSupportedException("The library " + name +
                                  " could not be set up: " + curl->easyStrerror(result));
    }
    return curl;
  }

  void Begin(std::string name) {
    TaskCompletionSource<std::shared_ptr<const CurlLibrary>> source;
    {
      const std::scoped_lock lock(mutex);
      if (loading) return;
      loading = source.GetTask();
    }
    // Outside the lock: starting a worker takes the runtime's own locks, and a web client may be made, and
    // come here, while one of those is held.
    RunInBackground([source, name = std::move(name)] { source.SetOutcomeOf([&] { return Load(name); }); });
  }

  /// The load that has begun, or one made now on this thread; done, either way.
  Loading Loaded() {
    Loading loaded;
    {
      const std::scoped_lock lock(mutex);
      if (!loading) {
        TaskCompletionSource<std::shared_ptr<const CurlLibrary>> source;
        source.SetOutcomeOf([] { return Load(kName); });
        loading = source.GetTask();
      }
      loaded = loading;
    }
    loaded.Wait();
    return loaded;
  }

  std::mutex mutex;
  Loading loading;
};

void CurlLibrary::Preload(std::string name) { Loader::Get().Begin(std::move(name)); }

const CurlLibrary* CurlLibrary::Find() {
  const Loader::Loading loaded = Loader::Get().Loaded();
  return loaded.IsFaulted() ? nullptr : loaded.Result().get();
}

std::string CurlLibrary::LoadError() {
  const Loader::Loading loaded = Loader::Get().Loaded();
  return loaded.IsFaulted() ? MessageOf(loaded.Error()) : "";
}

const CurlLibrary& CurlLibrary::Get() { return *Loader::Get().Loaded().Result(); }

}  // namespace runtime
