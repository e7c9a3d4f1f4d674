# Fetches Debian source packages into a folder with the project's own APT configuration: the
# deb-src entries are made from the machine's own package sources, so the same mirrors serve
# them and the system's sources.list stays untouched.
# Usage (sourced): web_apt_source <apt-dir> <dest-dir> <source-package>...

web_apt_make_config() {
  local dir="$1"
  mkdir -p "$dir/lists/partial" "$dir/archives/partial" "$dir/sources.list.d"
  : > "$dir/sources.list"
  # One-line entries: every "deb" line becomes a "deb-src" line.
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >> "$dir/sources.list"
  fi
  # deb822 entries (*.sources): the same stanzas with Types: deb-src.
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    grep -qiE '^Types:.*\bdeb\b' "$f" || continue
    sed -E 's/^Types:.*/Types: deb-src/I' "$f" > "$dir/sources.list.d/$(basename "$f")"
  done
  for f in /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >> "$dir/sources.list"
  done
}

web_apt() {
  local dir="$1"; shift
  apt-get -o Dir::Etc::SourceList="$dir/sources.list" \
    -o Dir::Etc::SourceParts="$dir/sources.list.d" \
    -o Dir::State::Lists="$dir/lists" \
    -o Dir::Cache::Archives="$dir/archives" \
    -o Dir::Cache::pkgcache="" -o Dir::Cache::srcpkgcache="" \
    -o APT::Sandbox::User=root \
    "$@"
}

web_apt_source() {
  local dir="$1" dest="$2"; shift 2
  if [ ! -f "$dir/updated.stamp" ]; then
    web_apt_make_config "$dir"
    web_apt "$dir" update -qq
    touch "$dir/updated.stamp"
  fi
  mkdir -p "$dest"
  # A security update's source can be missing from a mirror that has its binary: then the
  # release's own version serves.
  local codename pkg
  codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
  for pkg in "$@"; do
    ls "$dest/${pkg}_"*.dsc >/dev/null 2>&1 && continue
    (cd "$dest" && { web_apt "$dir" source -qq --download-only "$pkg" 2>/dev/null ||
      { echo "web: $pkg: no source of the installed version here, taking the $codename release's"
        rm -f "${pkg}_"*; web_apt "$dir" source -qq --download-only "$pkg/$codename"; }; })
  done
  local dsc name
  for dsc in "$dest"/*.dsc; do
    name="$(basename "${dsc%%_*}")"
    [ -d "$dest/$name" ] || dpkg-source --no-check -x "$dsc" "$dest/$name" >/dev/null
  done
}
