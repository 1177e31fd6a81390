# ocels_module(NAME DIR [DEPS...] [PRIVATE LIBS...]): a static library of every .cpp under
# DIR. DEPS are part of its interface (their headers are visible to whoever uses it);
# LIBS only build and link it, so a third-party library wrapped by an engine folder stays
# invisible to the code above. New files are picked up without editing any CMakeLists.txt.
function(ocels_module name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PRIVATE")
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_UNPARSED_ARGUMENTS} PRIVATE ${arg_PRIVATE})
    ocels_warnings(${name})
    ocels_pch(${name})
    ocels_unity(${name})
  else()
    if(arg_PRIVATE)
      message(FATAL_ERROR "${name}: no sources in ${dir} to use ${arg_PRIVATE}")
    endif()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${arg_UNPARSED_ARGUMENTS})
  endif()
endfunction()

# The standard library and glm, which nearly every file includes, parsed once per target
# instead of once per file. Each target compiles its own: the flags and definitions of a
# precompiled header must match the files that use it. Nothing may rely on it: every file
# still includes what it uses. (With ccache, scripts/test sets the sloppiness it needs.)
option(OCELS_PCH "Precompile the standard library and glm headers" OFF)
function(ocels_pch target)
  if(OCELS_PCH)
    target_precompile_headers(${target} PRIVATE
      <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <string>
      <string_view> <unordered_map> <utility> <vector>
      <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
  endif()
endfunction()

# Unity build: each library and test program compiles its files in batches, one
# translation unit a batch, so the headers they share (the standard library, glm, the
# engine's core, GoogleTest) are parsed once a batch instead of once a file. CI builds this
# way from an empty cache (.ci/run); day to day it stays off, where a changed file should
# recompile alone. Every file still includes what it uses and builds on its own; names
# private to a file (an anonymous namespace) must not clash with another's of its folder.
option(OCELS_UNITY "Compile each library and test program in batches of files" OFF)
# Twice the files a batch parse the shared headers half as often: a quarter less CPU time
# than batches of 12 from an empty cache.
set(OCELS_UNITY_BATCH 24 CACHE STRING "Files per batch of the unity build")
function(ocels_unity target)
  if(OCELS_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${OCELS_UNITY_BATCH})
    # A file's private types seen from the batch look like a header's to GCC.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
endfunction()

function(ocels_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # -Wrestrict gives false alarms on std::string in GCC 12 (bug 105329); clang has no such option.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
    if(OCELS_PCH)
      # Code inlined from a precompiled standard header loses its system-header mark, so GCC 12
      # reports its false alarms on std::string's copies (the family of the bug above).
      target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
    endif()
  endif()
  if(OCELS_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Optimised and instrumented, GCC 12 takes std::regex and std::function for read before
    # they are set; the sanitizers check that for real at run time.
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
  if(OCELS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# ocels_tests(NAME DIR [DEPS...]): one GoogleTest executable of every .cpp under tests/DIR.
function(ocels_tests name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARGN} ocels_testsupport GTest::gtest_main GTest::gmock)
  ocels_warnings(${name})
  ocels_pch(${name})
  ocels_unity(${name})
  target_compile_definitions(${name} PRIVATE OCELS_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             OCELS_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "OCELS_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
