# Fails when a C++ source of the project differs from what clang-format makes
# of it (.clang-format at the root). Run: cmake -DROOT=. -DCLANG_FORMAT=clang-format -P scripts/check_format.cmake
file(GLOB_RECURSE sources RELATIVE ${ROOT}
  ${ROOT}/app/*.cpp ${ROOT}/app/*.h ${ROOT}/bench/*.cpp ${ROOT}/data/*.cpp ${ROOT}/data/*.h
  ${ROOT}/engine/*.cpp ${ROOT}/engine/*.h ${ROOT}/footballers/*.cpp ${ROOT}/footballers/*.h
  ${ROOT}/frontend/*.cpp ${ROOT}/frontend/*.h ${ROOT}/match/*.cpp ${ROOT}/match/*.h
  ${ROOT}/presentation/*.cpp ${ROOT}/presentation/*.h ${ROOT}/rewards/*.cpp ${ROOT}/rewards/*.h
  ${ROOT}/scenes/*.cpp ${ROOT}/scenes/*.h ${ROOT}/teams/*.cpp ${ROOT}/teams/*.h
  ${ROOT}/fuzz/*.cpp ${ROOT}/fuzz/*.h ${ROOT}/tests/*.cpp ${ROOT}/tests/*.h ${ROOT}/tools/*.cpp ${ROOT}/uianim/*.cpp ${ROOT}/uianim/*.h)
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
