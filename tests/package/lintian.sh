#!/usr/bin/env bash
# Lintian over the release .deb, pedantic and with its notes: any tag fails, except those below,
# each for a reason.
# Usage: lintian.sh <package.deb>
set -euo pipefail
deb="$1"

suppressed=(
  # The game's content (pictures and sounds, 45 MB) is architecture-independent; one package
  # holds it with the executable rather than a separate -data package.
  arch-dep-package-has-big-usr-share
  # CPack strips with plain `strip`, which keeps the compiler's .comment note.
  binary-has-unneeded-section
  # A log line the game writes word for word ("dont touch").
  spelling-error-in-binary
)
# The project has no mail address: the package's maintainer is whoever makes it, named by
# DEBFULLNAME and DEBEMAIL. Without them the package names no address, which lintian rejects.
if [ -z "${DEBEMAIL:-}" ]; then suppressed+=(malformed-contact bogus-mail-host-in-debian-changelog); fi

lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
  --suppress-tags "$(IFS=,; echo "${suppressed[*]}")" "$deb"
echo "lintian: $deb passed"
