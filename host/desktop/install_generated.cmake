# Run by `cmake --install` (and so by cpack) through host/desktop/CMakeLists.txt, which sets the
# ZANTHOREL_* variables: the installed files that depend on the prefix or on the built
# executable. They are made in a scratch folder of their own, as an install and a cpack may run
# at once, and installed with file(INSTALL), which honours DESTDIR and the install manifest.
string(RANDOM LENGTH 12 tag)
set(scratch "${ZANTHOREL_SCRATCH}/${tag}")
file(MAKE_DIRECTORY "${scratch}")

# The menu entry names the installed executable itself, so it works from any prefix.
set(ZANTHOREL_INSTALLED_EXECUTABLE "${CMAKE_INSTALL_PREFIX}/${ZANTHOREL_GAMES_DIR}/zanthorel")
set(entry "${scratch}/${ZANTHOREL_APP_ID}.desktop")
configure_file("${ZANTHOREL_DESKTOP_SOURCES}/zanthorel.desktop.in" "${entry}" @ONLY)
file(INSTALL "${entry}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${ZANTHOREL_DATA_DIR}/applications")

# The man page, made from --help by help2man, compressed without a time stamp.
execute_process(
  COMMAND help2man --no-info --section=6 --manual=Games --source=zanthorel
          "--name=puzzle game for young children about fruits and vegetables"
          "--include=${ZANTHOREL_DESKTOP_SOURCES}/zanthorel.h2m" "--output=${scratch}/zanthorel.6"
          "${ZANTHOREL_BUILT_EXECUTABLE}"
  COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND gzip -9n "${scratch}/zanthorel.6" COMMAND_ERROR_IS_FATAL ANY)
file(INSTALL "${scratch}/zanthorel.6.gz" DESTINATION "${CMAKE_INSTALL_PREFIX}/${ZANTHOREL_MAN_DIR}/man6")

# The label font: relative in the system's own prefix (as Debian wants links within /usr),
# absolute elsewhere.
set(folder "${CMAKE_INSTALL_PREFIX}/${ZANTHOREL_DATA_DIR}/zanthorel")
set(font "${ZANTHOREL_LABEL_FONT}")
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  file(RELATIVE_PATH font "${folder}" "${font}")
endif()
file(CREATE_LINK "${font}" "${scratch}/Marker Felt.ttf" SYMBOLIC)
file(INSTALL "${scratch}/Marker Felt.ttf" DESTINATION "${folder}")

file(REMOVE_RECURSE "${scratch}")
