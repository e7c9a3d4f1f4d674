#!/usr/bin/env bash
# cmake --install into a temporary prefix, then the installed game: --version, a headless path
# that reads only the installed content (checked with strace), --content-dir still overriding,
# the label font linked from the system's font package, the man page made from --help, and the
# desktop entry (naming the installed game) and AppStream metainfo passing their validators.
# Usage: install_test.sh <build folder> <source folder> <version>
set -euo pipefail
build="$(realpath "$1")" source="$(realpath "$2")" version="$3"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
. "$here/run_checks.sh"

prefix="$work/prefix"
"${CMAKE:-cmake}" --install "$build" --prefix "$prefix" >"$work/install.log" || fail "cmake --install failed"
game="$prefix/games/zanthorel"
app=org.zanthorel.zanthorel

for file in "games/zanthorel" "share/zanthorel/bg.png" "share/zanthorel/MUSIC.mp3" \
            "share/doc/zanthorel/copyright" "share/doc/zanthorel/changelog.gz" \
            "share/doc/zanthorel/headless.md" "share/man/man6/zanthorel.6.gz" \
            "share/applications/$app.desktop" "share/metainfo/$app.metainfo.xml" \
            "share/icons/hicolor/48x48/apps/$app.png" "share/icons/hicolor/256x256/apps/$app.png"; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
if find "$prefix/share/zanthorel" -name '.*' -o -name 'review_*' | grep -q .; then
  fail "build-only files were installed: $(find "$prefix/share/zanthorel" -name '.*' -o -name 'review_*')"
fi

font="$prefix/share/zanthorel/Marker Felt.ttf"
[ -L "$font" ] && [ "$(realpath "$font")" = "$(realpath "$LABEL_FONT")" ] ||
  fail "Marker Felt.ttf is not a link to the system's label font: $(ls -l "$font" 2>&1)"
if ls "$prefix/share/zanthorel" | grep -q "LICENSE"; then fail "a font licence was copied into the content"; fi
man_page="$(zcat "$prefix/share/man/man6/zanthorel.6.gz")" || fail "the man page is not gzip"
[[ "$man_page" == *fullscreen* ]] || fail "the man page lacks the options"
grep -q "MIT" "$prefix/share/doc/zanthorel/copyright" || fail "the copyright file names no licence"

[ "$("$game" --version)" = "zanthorel $version" ] || fail "--version printed '$("$game" --version)'"

run_installed "$game" "$prefix/share/zanthorel" "$build" "$source"

# --content-dir wins over the installed content.
elsewhere="$work/elsewhere"
SDL_AUDIODRIVER=dummy "$game" --headless --until 0.2 --data-dir "$work/data" --content-dir "$elsewhere" \
  >"$work/override.log" 2>&1 || fail "the run with --content-dir failed"
grep -qF "$elsewhere/" "$work/override.log" || fail "--content-dir was not used"

# Without its installed content the game does not fall back to the build folder's.
mv "$prefix/share/zanthorel" "$work/moved-content"
(cd "$work" && SDL_AUDIODRIVER=dummy strace -f -qq -s 4096 -o "$work/no-content.log" -e trace=open,openat,stat,newfstatat,statx,access \
   "$game" --headless --until 0.2 --data-dir "$work/data" >"$work/no-content-output.log" 2>&1) ||
  fail "the game without its content failed: $(tail -n 5 "$work/no-content-output.log")"
if grep -F "\"$build/content" "$work/no-content.log" >/dev/null; then
  grep -F "\"$build/content" "$work/no-content.log" | head -n 3 >&2
  fail "the installed game without its content looked into the build folder"
fi
mv "$work/moved-content" "$prefix/share/zanthorel"

desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" || fail "appstreamcli validate"
grep -q "^Categories=Game;KidsGame;Education;$" "$prefix/share/applications/$app.desktop" ||
  fail "the desktop entry's categories"
grep -qx "Exec=$game" "$prefix/share/applications/$app.desktop" || fail "the desktop entry does not start $game"
echo "install test passed"
