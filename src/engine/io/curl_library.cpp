/*
 * Loads libcurl at run time and hands out a table of its functions. The first call of Get opens
 * the library, looks up each function by name and keeps the filled table; later calls return the
 * same one. A caller gets the whole table or an exception, never a part of it.
 */
#include "engine/io/curl_library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace tuppence {
namespace {

// The name that its interface has had since version 7.16; the bare one is only there with its headers.
constexpr const char* kNames[] = {"libcurl.so.4", "libcurl.so"};

void* Open() {
  // RTLD_NOW resolves the library's symbols here, so a broken one fails at loading and not in
  // mid-transfer.
  for (const char* name : kNames) {
    if (void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL)) return library;
  }
  throw std::runtime_error(std::string("cannot load libcurl: ") + dlerror());
}

template <class Function>
void Find(void* library, Function& function, const char* name) {
  // The function's type comes from the table's field, so the name passed along must be that of the
  // same function.
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function) throw std::runtime_error(std::string("libcurl lacks ") + name);
}

CurlLibrary Load() {
  void* library = Open();  // kept to the end of the process, as the functions are
  CurlLibrary curl{};
  Find(library, curl.global_init, "curl_global_init");
  Find(library, curl.global_cleanup, "curl_global_cleanup");
  Find(library, curl.multi_init, "curl_multi_init");
  Find(library, curl.multi_cleanup, "curl_multi_cleanup");
  Find(library, curl.multi_add_handle, "curl_multi_add_handle");
  Find(library, curl.multi_remove_handle, "curl_multi_remove_handle");
  Find(library, curl.multi_perform, "curl_multi_perform");
  Find(library, curl.multi_poll, "curl_multi_poll");
  Find(library, curl.multi_info_read, "curl_multi_info_read");
  Find(library, curl.easy_init, "curl_easy_init");
  Find(library, curl.easy_cleanup, "curl_easy_cleanup");
  Find(library, curl.easy_setopt, "curl_easy_setopt");
  Find(library, curl.easy_getinfo, "curl_easy_getinfo");
  Find(library, curl.easy_strerror, "curl_easy_strerror");
  Find(library, curl.slist_append, "curl_slist_append");
  Find(library, curl.slist_free_all, "curl_slist_free_all");
  return curl;
}

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
  // If Load throws, the static stays uninitialised and the next call tries again.
  static const CurlLibrary curl = Load();
  return curl;
}

}  // namespace tuppence
