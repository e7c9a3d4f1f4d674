# Shared by the package tests: run the installed game headless through the short path and check
# that it read its content from where it was installed and nothing from the build or source tree.
# Sourced; expects $work (a scratch folder) and $here (this folder).

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# run_installed <executable> <content folder it must use> <folders it must not touch...>
run_installed() {
  local game="$1" content="$2"
  shift 2
  local run="$work/run"
  strace -qq -o /dev/null true 2>/dev/null ||
    fail "strace cannot trace processes here (is ptrace allowed?); scripts/setup installs it"
  rm -rf "$run" && mkdir -p "$run"
  cp "$here/path.script" "$run/"
  # From the scratch folder, so nothing relative lands in the trees under test.
  (cd "$run" && SDL_AUDIODRIVER=dummy strace -f -qq -s 4096 -o "$run/files.log" \
     -e trace=open,openat,openat2,stat,lstat,newfstatat,statx,access,faccessat,faccessat2,execve \
     "$game" --headless --seed 1 --script path.script --trace run.trace --shots "$run/shots" \
     --data-dir data >"$run/output.log" 2>&1) || fail "the installed game failed: $(tail -n 5 "$run/output.log")"
  local tree
  for tree in "$@"; do
    if grep -F "\"$tree/" "$run/files.log" | grep -v ENOENT >/dev/null; then
      grep -F "\"$tree/" "$run/files.log" | head -n 5 >&2
      fail "the installed game used files of $tree"
    fi
  done
  grep -F "\"$content/" "$run/files.log" | grep -F '.png"' | grep -qv ENOENT ||
    fail "no picture was read from $content"
  grep -q "scene " "$run/run.trace" || fail "no scene in the trace"
  if grep -q "cannot load\|cannot play" "$run/output.log"; then
    grep "cannot load\|cannot play" "$run/output.log" | head -n 5 >&2
    fail "resources are missing from $content"
  fi
  [ -s "$run/shots/installed.png" ] || fail "no screenshot"
}
