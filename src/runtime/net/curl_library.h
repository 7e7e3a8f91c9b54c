#pragma once

#include <curl/curl.h>

#include <concepts>
#include <string>
#include <type_traits>

namespace runtime {

/// The functions of libcurl. The library and the many that it stands on are loaded while the program runs,
/// so that starting does not wait for them: the app begins loading them on a worker as it starts, and the
/// first caller waits for what is left of that. Types and constants still come from the library's header.
class CurlLibrary {
 public:
  static constexpr const char* kName = "libcurl.so.4";

  /// Begins loading `name` on a worker, unless a load has begun already. Needs a runtime.
  static void Preload(std::string name = kName);
  /// Waits for a load under way, or loads on this thread when none has begun. Null when the library cannot be
  /// loaded; `LoadError` then says why.
  static const CurlLibrary* Find();
  static std::string LoadError();
  /// For callers that cannot report a failure: throws NotSupportedException when the library cannot be
  /// loaded.
  static const CurlLibrary& Get();

  /// The setter takes a long, a curl_off_t or a pointer, in place of the variadic argument.
  template <class Value>
    requires std::same_as<Value, long> || std::same_as<Value, curl_off_t> || std::is_pointer_v<Value> ||
             std::is_null_pointer_v<Value>
  CURLcode SetOption(CURL* easy, CURLoption option, Value value) const {
    return easySetopt(easy, option, value);
  }
  template <class Value>
    requires std::same_as<Value, long> || std::same_as<Value, curl_off_t> || std::is_pointer_v<Value>
  CURLcode GetInfo(CURL* easy, CURLINFO info, Value* value) const {
    return easyGetinfo(easy, info, value);
  }

  decltype(&curl_global_init) globalInit = nullptr;
  decltype(&curl_free) free = nullptr;

  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&curl_easy_strerror) easyStrerror = nullptr;
  decltype(&curl_easy_escape) easyEscape = nullptr;
  decltype(&curl_slist_append) slistAppend = nullptr;
  decltype(&curl_slist_free_all) slistFreeAll = nullptr;

  decltype(&curl_multi_init) multiInit = nullptr;
  decltype(&curl_multi_cleanup) multiCleanup = nullptr;
  decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
  decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
  decltype(&curl_multi_perform) multiPerform = nullptr;
  decltype(&curl_multi_wait) multiWait = nullptr;
  decltype(&curl_multi_poll) multiPoll = nullptr;
  decltype(&curl_multi_info_read) multiInfoRead = nullptr;

  decltype(&curl_url) url = nullptr;
  decltype(&curl_url_cleanup) urlCleanup = nullptr;
  decltype(&curl_url_set) urlSet = nullptr;
  decltype(&curl_url_get) urlGet = nullptr;

 private:
  struct Loader;

  decltype(&curl_easy_setopt) easySetopt = nullptr;
  decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
};

}  // namespace runtime
