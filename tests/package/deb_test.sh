#!/usr/bin/env bash
# The .deb: CPack makes it from the build, its dependencies are installed on this machine, it
# installs into a throwaway root (dpkg --root), the game runs from there headless, and a purge
# leaves no file of it behind.
# Usage: deb_test.sh <build folder> <source folder>
set -euo pipefail
build="$(realpath "$1")" source="$(realpath "$2")"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
. "$here/run_checks.sh"

(cd "$build" && "${CPACK:-cpack}" -G DEB -B "$work/cpack" >"$work/cpack.log" 2>&1) ||
  fail "cpack failed: $(tail -n 20 "$work/cpack.log")"
deb="$(ls "$work"/cpack/zanthorel_*.deb)"

# Dependencies: there must be some (the executable links SDL2, the label font comes from its
# package), and each must hold here.
depends="$(dpkg-deb -f "$deb" Depends)"
[[ "$depends" == *libsdl2-2.0-0* ]] || fail "no SDL2 dependency: '$depends'"
[[ "$depends" == *fonts-sil-andika* ]] || fail "no dependency on the label font's package: '$depends'"
IFS=',' read -ra groups <<<"$depends"
for group in "${groups[@]}"; do
  satisfied=false
  IFS='|' read -ra alternatives <<<"$group"
  for alternative in "${alternatives[@]}"; do
    read -r name op version <<<"$(echo "$alternative" | tr -d '()')"
    installed="$(dpkg-query -W -f='${Version}' "$name" 2>/dev/null)" || continue
    if [ -z "$op" ] || dpkg --compare-versions "$installed" "$op" "$version"; then satisfied=true; fi
  done
  $satisfied || fail "dependency not met on this machine: $group"
done

# The throwaway root: an empty dpkg database of its own. Its dependencies live on the host, so
# they are not checked again inside it.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg_root=(dpkg --root="$root" --log=/dev/null --force-depends)
[ "$(id -u)" -eq 0 ] || dpkg_root+=(--force-not-root)
"${dpkg_root[@]}" --install "$deb" >"$work/dpkg.log" 2>&1 || fail "dpkg --install: $(cat "$work/dpkg.log")"
"${dpkg_root[@]}" --status zanthorel | grep -q "^Status: install ok installed" || fail "not installed"
app=org.zanthorel.zanthorel
for file in usr/games/zanthorel usr/share/zanthorel/bg.png usr/share/applications/$app.desktop \
            usr/share/metainfo/$app.metainfo.xml usr/share/icons/hicolor/64x64/apps/$app.png \
            usr/share/doc/zanthorel/copyright usr/share/doc/zanthorel/changelog.gz \
            usr/share/man/man6/zanthorel.6.gz; do
  [ -f "$root/$file" ] || fail "$file is not in the package"
done

# The label font is a link into its own package's files: the host's copy stands in for them.
font_in_root="$root$LABEL_FONT"
[ "$(readlink "$root/usr/share/zanthorel/Marker Felt.ttf")" = "../fonts/truetype/andika/Andika-Bold.ttf" ] ||
  fail "the label font link is not relative within /usr: $(ls -l "$root/usr/share/zanthorel/Marker Felt.ttf")"
mkdir -p "$(dirname "$font_in_root")" && ln -s "$LABEL_FONT" "$font_in_root"
run_installed "$root/usr/games/zanthorel" "$root/usr/share/zanthorel" "$build" "$source"
rm -r "$root/usr/share/fonts"

"${dpkg_root[@]}" --purge zanthorel >"$work/dpkg.log" 2>&1 || fail "dpkg --purge: $(cat "$work/dpkg.log")"
# Only the database folders made above may stay, with no trace of the package in them.
left="$(cd "$root" && find . -path ./var/lib/dpkg -prune -o ! -path . ! -path ./var ! -path ./var/lib -print)"
[ -z "$left" ] || fail "left behind after the purge: $left"
if ls "$root/var/lib/dpkg/info" | grep -q zanthorel; then fail "the package's database files remain"; fi
echo "deb test passed"
