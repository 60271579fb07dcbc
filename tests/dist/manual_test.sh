#!/usr/bin/env bash
# The manual page as man shows it: no formatter warnings, a whatis line, and the
# same options with the same words as the program's own --help.
set -euo pipefail

PROGRAM=${1:?usage: $0 PATH-TO-velomira36 MANUAL-PAGE}
PAGE=${2:?usage: $0 PATH-TO-velomira36 MANUAL-PAGE}
source "$(dirname "$0")/checks.sh"

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# Wide enough that no option or its text is wrapped.
LC_ALL=C.UTF-8 MANWIDTH=200 man --warnings -l "$PAGE" >"$TMP/page" 2>"$TMP/warnings"
[ ! -s "$TMP/warnings" ] || fail "man warns: $(cat "$TMP/warnings")"
lexgrog "$PAGE" | grep -q '"velomira36 - ' || fail "no whatis line: $(lexgrog "$PAGE" || true)"

# "-h, --help|deze hulptekst tonen", one line per option.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$PROGRAM" --help \
  | sed -n '/^Opties:$/,/^$/ s/^ *\(-[^ ]\+\(, -[^ ]\+\)*\)  \+\([^ ].*\)$/\1|\3/p' >"$TMP/help"
[ -s "$TMP/help" ] || fail "--help lists no options"
# An option's text shares its line when the option fits in the indent, else follows on the next.
awk '/^[^ ]/ { inside = ($0 == "OPTIES"); next }
     inside && /^       -/ {
       sub(/^ +/, "")
       if (match($0, /  +/)) print substr($0, 1, RSTART - 1) "|" substr($0, RSTART + RLENGTH)
       else option = $0
       next
     }
     inside && option != "" && /^ +[^ ]/ { sub(/^ +/, ""); print option "|" $0; option = "" }' \
  "$TMP/page" >"$TMP/manual"
diff -u "$TMP/help" "$TMP/manual" || fail "the manual page's options differ from --help"

checks_done "manual page"
