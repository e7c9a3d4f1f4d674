# Every C++ file of the tree is formatted as .clang-format says: clang-format reports each
# difference and the check fails on the first file that has one.
#   cmake -DCLANG_FORMAT=... -DSOURCE=... -P check_format.cmake
if(NOT CLANG_FORMAT)
  message(FATAL_ERROR "clang-format not found: scripts/setup installs it")
endif()
set(files)
foreach(dir bench catalogue content engine game host skeleton tests)
  file(GLOB_RECURSE found "${SOURCE}/${dir}/*.cpp" "${SOURCE}/${dir}/*.h")
  list(FILTER found EXCLUDE REGEX "/node_modules/")
  list(APPEND files ${found})
endforeach()
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run -Werror ${files} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "some files are not formatted: run clang-format -i on them")
endif()
list(LENGTH files count)
message(STATUS "${count} files formatted as .clang-format says")
