# Cross-builds the SDL2 stack for the browser from Debian's source packages into a prefix:
# zlib, pugixml, freetype, SDL2, SDL2_image (stb_image backend), SDL2_mixer (dr_mp3) and
# SDL2_ttf (freetype, no harfbuzz). Static libraries only. A stamp file marks a finished
# prefix, so the stack is built once per build-web/ folder.
# Usage (sourced): web_build_sdl_stack <source-dir> <work-dir> <prefix> <jobs>

web_cmake_install() {
  local src="$1" build="$2" prefix="$3" jobs="$4"; shift 4
  emcmake cmake -S "$src" -B "$build" -G "Unix Makefiles" -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$build.log" 2>&1 &&
    cmake --build "$build" -j"$jobs" >>"$build.log" 2>&1 &&
    cmake --install "$build" >>"$build.log" 2>&1 ||
    { echo "web: building $(basename "$src") failed, see $build.log" >&2; tail -n 30 "$build.log" >&2; return 1; }
}

web_build_sdl_stack() {
  local src="$1" work="$2" prefix="$3" jobs="$4"
  [ -f "$prefix/stack.stamp" ] && return 0
  mkdir -p "$work" "$prefix"
  echo "web: cross-building the SDL2 stack into $prefix (once)"

  # zlib's CMake build wants files that Debian's source leaves out; its few C files are
  # compiled directly instead.
  mkdir -p "$work/zlib" "$prefix/include" "$prefix/lib"
  cp "$src/zlib/zlib.h" "$prefix/include/"
  cp "$src/zlib/zconf.h" "$prefix/include/zconf.h"
  local c objects=()
  for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
           inftrees trees uncompr zutil; do
    emcc -O2 -DHAVE_UNISTD_H -I"$prefix/include" -c "$src/zlib/$c.c" -o "$work/zlib/$c.o" || return 1
    objects+=("$work/zlib/$c.o")
  done
  rm -f "$prefix/lib/libz.a"
  emar rcs "$prefix/lib/libz.a" "${objects[@]}" || return 1

  web_cmake_install "$src/pugixml" "$work/pugixml" "$prefix" "$jobs" -DPUGIXML_BUILD_TESTS=OFF || return 1
  # With zlib of its own, freetype would bring a second copy of it.
  web_cmake_install "$src/freetype" "$work/freetype" "$prefix" "$jobs" \
    -DFT_DISABLE_ZLIB=OFF -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON || return 1
  web_cmake_install "$src/libsdl2" "$work/sdl2" "$prefix" "$jobs" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF || return 1
  web_cmake_install "$src/libsdl2-image" "$work/sdl2-image" "$prefix" "$jobs" \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_SVG=OFF || return 1
  web_cmake_install "$src/libsdl2-mixer" "$work/sdl2-mixer" "$prefix" "$jobs" \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_MP3_DRMP3=ON \
    -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_WAVE=ON || return 1
  web_cmake_install "$src/libsdl2-ttf" "$work/sdl2-ttf" "$prefix" "$jobs" \
    -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF || return 1
  touch "$prefix/stack.stamp"
}
