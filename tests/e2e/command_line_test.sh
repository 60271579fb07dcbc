#!/usr/bin/env bash
# The command line answers without a display: --version, --help, an unknown
# option, and a start without a display, each with its exit code.
set -uo pipefail
PROGRAM=${1:?usage: $0 PATH-TO-velomira36}
passed=0
fail() { echo "FAIL: $*" >&2; exit 1; }
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$PROGRAM" "$@" >"$TMP/out" 2>"$TMP/err"; echo $?; }
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

for option in --version -v; do
  [ "$(run "$option")" = 0 ] || fail "$option: exit code"
  [ "$(cat "$TMP/out")" = "Velomira36 18.0" ] || fail "$option printed: $(cat "$TMP/out")"
  [ ! -s "$TMP/err" ] || fail "$option wrote to stderr: $(cat "$TMP/err")"
  passed=$((passed + 1))
done

[ "$(run --help)" = 0 ] || fail "--help: exit code"
grep -q '^Gebruik: velomira36 \[optie\]$' "$TMP/out" || fail "--help printed: $(cat "$TMP/out")"
grep -q -- '--version' "$TMP/out" || fail "--help does not name --version"
passed=$((passed + 1))

for bad in --bogus -x extra; do
  [ "$(run "$bad")" = 2 ] || fail "$bad: exit code"
  grep -q "onbekende optie of argument: $bad" "$TMP/err" || fail "$bad said: $(cat "$TMP/err")"
  [ ! -s "$TMP/out" ] || fail "$bad wrote to stdout"
  passed=$((passed + 1))
done

# No display: one clear line in Dutch and English, no core dump.
[ "$(run)" = 1 ] || fail "no display: exit code"
[ "$(wc -l <"$TMP/err")" = 1 ] || fail "no display said: $(cat "$TMP/err")"
grep -q 'geen beeldscherm' "$TMP/err" && grep -q 'no display' "$TMP/err" || fail "no display said: $(cat "$TMP/err")"
passed=$((passed + 1))

echo "$passed passed, 0 failed"
