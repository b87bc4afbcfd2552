find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(Threads REQUIRED)

find_package(PkgConfig REQUIRED)
foreach(library bullet cpp-httplib egl freetype2 glesv2 imgui libcrypto libcurl libwebpdemux libwebpmux openal sdl2 sqlite3 stb)
  pkg_check_modules(${library} REQUIRED IMPORTED_TARGET ${library})
endforeach()

# libcurl is loaded with the first transfer (engine/io/curl_library.h), so only its headers are built against.
add_library(curl_headers INTERFACE)
target_include_directories(curl_headers INTERFACE ${libcurl_INCLUDE_DIRS})
target_link_libraries(curl_headers INTERFACE ${CMAKE_DL_LIBS})
