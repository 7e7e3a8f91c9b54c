# What every target shares: the include root and the libraries that may appear in public headers.
add_library(lodge_base INTERFACE)
target_include_directories(lodge_base INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(lodge_base INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json Boost::headers)

# Compiles a header once, for all targets that reuse it.
function(lodge_precompiled_header name header)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE lodge_base ${ARGN})
  target_precompile_headers(${name} PRIVATE ${header})
endfunction()

lodge_precompiled_header(lodge_precompiled ${CMAKE_CURRENT_LIST_DIR}/precompiled.h)

function(lodge_add_if_present folder)
  file(GLOB list_file CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt)
  if(list_file)
    add_subdirectory(${folder})
  endif()
endfunction()

# lodge_module(NAME [USES modules...] [PRIVATE libraries...])
# A library of every source file below the current folder, except a main.cpp.
function(lodge_module name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "USES;PRIVATE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC lodge_base ${ARG_USES} PRIVATE ${ARG_PRIVATE})
  target_precompile_headers(${name} REUSE_FROM lodge_precompiled)
endfunction()

# lodge_program(NAME libraries...)
# A program of the current folder's main.cpp.
function(lodge_program name)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE lodge_base ${ARGN})
  target_precompile_headers(${name} REUSE_FROM lodge_precompiled)
  add_dependencies(${name} lodge_assets)
endfunction()

# lodge_runtimes_first(NAME)
# For a shipped program: names the C and C++ runtimes first among the libraries that it needs. The loader
# searches them in that order for each symbol that any library imports, and most imports are of these
# runtimes' symbols, so those lookups end at once rather than after every other library: the program starts
# sooner.
function(lodge_runtimes_first name)
  target_link_options(${name} PRIVATE "SHELL:-Wl,--push-state,--no-as-needed -lc -lstdc++ -lm -lgcc_s -Wl,--pop-state")
endfunction()
