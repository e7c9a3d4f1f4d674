# The game for the browser, built with emscripten against the SDL2 stack that scripts/web
# cross-builds into ZANTHOREL_WEB_PREFIX. Included by the top-level CMakeLists.txt instead of
# the desktop build: no content tools, tests or benchmarks (the desktop build makes the content
# and runs them).
set(ZANTHOREL_WEB_PREFIX "" CACHE PATH "The cross-built SDL2 stack")
set(ZANTHOREL_WEB_CONTENT "" CACHE PATH "The generated content folder to pack (the desktop build's build/content)")
set(ZANTHOREL_WEB_PARTS "" CACHE FILEPATH "The content's level parts as JSON (the desktop build's zc_web_parts prints them)")
if(NOT IS_DIRECTORY "${ZANTHOREL_WEB_PREFIX}/lib" OR NOT IS_DIRECTORY "${ZANTHOREL_WEB_CONTENT}"
   OR NOT EXISTS "${ZANTHOREL_WEB_PARTS}")
  message(FATAL_ERROR "The browser build needs ZANTHOREL_WEB_PREFIX, ZANTHOREL_WEB_CONTENT and ZANTHOREL_WEB_PARTS; scripts/web sets them")
endif()
# First: emscripten's own sysroot has an SDL2 config too, which would bring its downloaded port.
list(PREPEND CMAKE_PREFIX_PATH "${ZANTHOREL_WEB_PREFIX}")
list(PREPEND CMAKE_FIND_ROOT_PATH "${ZANTHOREL_WEB_PREFIX}")

# nlohmann's JSON header is only a header: the desktop's copy serves, moved out of /usr/include
# so that none of the host's C library headers come along.
find_path(ZANTHOREL_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT ZANTHOREL_JSON_INCLUDE)
  message(FATAL_ERROR "nlohmann/json.hpp not found (Debian's nlohmann-json3-dev)")
endif()
file(COPY "${ZANTHOREL_JSON_INCLUDE}/nlohmann" DESTINATION "${CMAKE_BINARY_DIR}/web-include")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${CMAKE_BINARY_DIR}/web-include")

# SDL2_image's static config asks for PNG and JPEG, which its stb_image backend does not use.
add_library(PNG::PNG INTERFACE IMPORTED)
add_library(JPEG::JPEG INTERFACE IMPORTED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(pugixml REQUIRED CONFIG)
find_package(ZLIB REQUIRED)
# Static builds export only the -static targets; the engine links the usual names.
foreach(name SDL2 SDL2_image SDL2_mixer SDL2_ttf)
  set(plain ${name}::${name})
  if(name STREQUAL "SDL2")
    set(static SDL2::SDL2-static)
  else()
    set(static ${name}::${name}-static)
  endif()
  if(NOT TARGET ${plain})
    add_library(${plain} INTERFACE IMPORTED)
    target_link_libraries(${plain} INTERFACE ${static})
  endif()
endforeach()

# JSON and plist readers catch the exceptions of bad files: they must be caught in the browser too.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The toolchain's C++ library lacks the floating-point from_chars that number parsing uses.
add_compile_options("SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/compat/floating_from_chars.h")
# What the page's files look like to the game (see host/web/browser_host.cpp).
set(ZANTHOREL_CONTENT_DIR "/content")

foreach(dir catalogue engine skeleton game host)
  add_subdirectory(${dir})
endforeach()
add_subdirectory(host/web)
