#pragma once

#include <curl/curl.h>

namespace tuppence {

// libcurl, loaded with the first transfer rather than linked: it brings two dozen libraries of its own (TLS,
// name look-up, Kerberos, LDAP and more), which took 7 ms of every start, and most starts never go online.
struct CurlLibrary {
  // Loads it the first time. Throws std::runtime_error where it cannot be loaded.
  static const CurlLibrary& Get();

  decltype(&curl_global_init) global_init;
  decltype(&curl_global_cleanup) global_cleanup;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_cleanup) multi_cleanup;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_poll) multi_poll;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_slist_append) slist_append;
  decltype(&curl_slist_free_all) slist_free_all;
};

}  // namespace tuppence
