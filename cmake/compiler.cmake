if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR
    "GCC ${CMAKE_CXX_COMPILER_VERSION} cannot build Game Lodge: it frees temporaries twice in co_yield "
    "expressions, which every routine uses. Use Clang 19 (./dev build installs and selects it).")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(LODGE_DEBUG_INFO "-gline-tables-only" CACHE STRING "Debug information; -g adds variables for a debugger")
set(CMAKE_CXX_FLAGS_DEBUG "-O0 ${LODGE_DEBUG_INFO} -D_GLIBCXX_ASSERTIONS")

# Designated initialisers are meant to leave the other members at their defaults.
add_compile_options(-pthread -Wall -Wextra -Werror -Wno-missing-designated-field-initializers)
# The std::stable_sort of libstdc++ 12 calls a function that the same library marks as deprecated.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-pthread -fuse-ld=mold -Wl,--as-needed)

set(LODGE_SANITIZERS "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(LODGE_SANITIZERS)
  add_compile_options(-fsanitize=${LODGE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${LODGE_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Without these two settings ccache passes over every file that uses a precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
