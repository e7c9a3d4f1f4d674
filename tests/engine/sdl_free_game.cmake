# The game and the skeleton runtime reach SDL only through the engine: none of their files may
# include an SDL header, directly or through an engine header. Run with -DCXX=... -DSOURCE=...
# -DSDL_INCLUDE=... ; lists every file that does and fails.
file(GLOB_RECURSE files "${SOURCE}/game/*.cpp" "${SOURCE}/game/*.h" "${SOURCE}/skeleton/*.cpp" "${SOURCE}/skeleton/*.h")
set(sdl_flags ${SDL_INCLUDE})
list(TRANSFORM sdl_flags PREPEND -I)
set(offenders "")
foreach(file IN LISTS files)
  execute_process(COMMAND "${CXX}" -std=c++20 -MM -x c++ -I${SOURCE} ${sdl_flags} "${file}"
                  OUTPUT_VARIABLE deps RESULT_VARIABLE failed ERROR_QUIET)
  if(failed)
    list(APPEND offenders "${file} (cannot be scanned)")
  elseif(deps MATCHES "SDL2?/SDL[^ ]*\\.h")
    list(APPEND offenders "${file} (${CMAKE_MATCH_0})")
  endif()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "These include an SDL header:\n  ${text}")
endif()
