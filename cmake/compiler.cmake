set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)

set(TUPPENCE_SANITIZERS "" CACHE STRING "Value of -fsanitize=, or empty for none")
if(TUPPENCE_SANITIZERS)
  # Instrumented code makes GCC 12 see uninitialised values inside the standard library.
  add_compile_options(-fsanitize=${TUPPENCE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer
                      $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  add_link_options(-fsanitize=${TUPPENCE_SANITIZERS})
endif()
if(TUPPENCE_SANITIZERS MATCHES "address")
  add_library(sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)
  link_libraries($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:sanitizer_defaults>)
endif()

# GCC 12 reports overlapping copies in plain string concatenation.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

# A cross compiler may not find mold under its target's name, so it is used only where it links.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=mold TUPPENCE_LINKS_WITH_MOLD)
if(TUPPENCE_LINKS_WITH_MOLD)
  add_link_options(-fuse-ld=mold)
endif()
