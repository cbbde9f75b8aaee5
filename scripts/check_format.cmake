# Fails when a C++ source of the project differs from what clang-format makes
# of it (.clang-format at the root). Run: cmake -DROOT=. -DCLANG_FORMAT=clang-format -P scripts/check_format.cmake
# The files git tracks, so that a new folder is never left out; outside a
# checkout (an unpacked source tarball), every C++ file under the root but the build trees.
find_program(GIT git)
set(sources "")
if(GIT)
  execute_process(COMMAND ${GIT} -C ${ROOT} ls-files -- "*.cpp" "*.h"
    RESULT_VARIABLE git_rc OUTPUT_VARIABLE listed ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(git_rc EQUAL 0 AND listed)
    string(REPLACE "\n" ";" sources "${listed}")
  endif()
endif()
if(NOT sources)
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/*.cpp ${ROOT}/*.h)
  list(FILTER sources EXCLUDE REGEX "^(build[^/]*|\\.git)/")
endif()
set(bad "")
foreach(f ${sources})
  execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${ROOT}/${f}
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL 0)
    list(APPEND bad ${f})
  endif()
endforeach()
if(bad)
  string(REPLACE ";" "\n  " list "${bad}")
  message(FATAL_ERROR "not laid out as .clang-format says (run clang-format -i on them):\n  ${list}")
endif()
list(LENGTH sources n)
message(STATUS "${n} sources laid out as .clang-format says")
