#!/usr/bin/env bash
# Shared by the end-to-end tests: a private Xvfb on a free display, the real
# program started in a temporary working folder, and clean-up on every exit.
set -euo pipefail

PROGRAM=${1:?usage: $0 PATH-TO-velomira36}
WORKDIR=$(mktemp -d)
XVFB_PID=""
APP_PID=""

cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$WORKDIR"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

start_xvfb() {
  # The server takes a free display itself and writes its number once it takes clients.
  Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>"$WORKDIR/display" >"$WORKDIR/xvfb.log" 2>&1 &
  XVFB_PID=$!
  WAIT_TRIES=300 wait_for grep -q '^[0-9]' "$WORKDIR/display" || fail "Xvfb did not start: $(cat "$WORKDIR/xvfb.log")"
  export DISPLAY=":$(head -n 1 "$WORKDIR/display")"
}

# Starts the program in the temporary folder and waits for its main window.
start_program() {
  (cd "$WORKDIR" && exec "$PROGRAM") >"$WORKDIR/program.log" 2>&1 &
  APP_PID=$!
  WINDOW=""
  for _ in $(seq 100); do
    WINDOW=$(xdotool search --name '^36 Velomirajes vs 18\.0$' 2>/dev/null | head -n 1 || true)
    [ -n "$WINDOW" ] && break
    kill -0 "$APP_PID" 2>/dev/null || fail "the program ended at start: $(cat "$WORKDIR/program.log")"
    sleep 0.1
  done
  [ -n "$WINDOW" ] || fail "no main window appeared"
  # Found by its title is not yet shown: the first layout is drawn before the window maps.
  wait_for sh -c "xwininfo -id '$WINDOW' 2>/dev/null | grep -q 'IsViewable'" || fail "the main window never showed"
  export WINDOW
}

# Waits until the condition command succeeds, for at most about five seconds
# (WAIT_TRIES tenths of a second).
wait_for() {
  for _ in $(seq "${WAIT_TRIES:-50}"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
