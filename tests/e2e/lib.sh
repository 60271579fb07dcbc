#!/usr/bin/env bash
# Shared by the end-to-end tests: a private Xvfb on a free display, the real
# program started in a temporary working folder, and clean-up on every exit.
set -euo pipefail

PROGRAM=${1:?usage: $0 PATH-TO-velomira36}
WORKDIR=$(mktemp -d)
XVFB_PID=""
APP_PID=""
ORCA_PID=""
BUS_PID=""

cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "$ORCA_PID" ] && kill "$ORCA_PID" 2>/dev/null || true
  [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null || true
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

# Orca, the screen reader, on the accessibility bus of this display (the caller runs under
# dbus-run-session), in its desktop layout, its home and settings private. It speaks into
# its debug file $1 ("SPEECH OUTPUT: '...'" lines): it finds no speech server to spawn.
start_orca() {
  command -v orca >/dev/null || fail "orca is not installed"
  rm -f "$1"
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORKDIR/bus.log" 2>&1 &
  BUS_PID=$!
  mkdir -p "$WORKDIR/orca/home" "$WORKDIR/orca/config" "$WORKDIR/orca/run"
  chmod 700 "$WORKDIR/orca/run"
  # Orca refuses to start beside another Orca of the same user, which may be a test
  # running at the same time on another display; its log file is made line buffered,
  # so each line can be waited for.
  HOME="$WORKDIR/orca/home" XDG_CONFIG_HOME="$WORKDIR/orca/config" XDG_DATA_HOME="$WORKDIR/orca/home" \
    XDG_CACHE_HOME="$WORKDIR/orca/home" XDG_RUNTIME_DIR="$WORKDIR/orca/run" SPEECHD_CMD=/nonexistent \
    LC_ALL=C.UTF-8 LANGUAGE=C /usr/bin/python3 -c '
import builtins, importlib.machinery, importlib.util, sys
loader = importlib.machinery.SourceFileLoader("orca_main", "/usr/bin/orca")
launcher = importlib.util.module_from_spec(importlib.util.spec_from_loader("orca_main", loader))
loader.exec_module(launcher)
launcher.otherOrcas = lambda: []
launcher.open = lambda name, mode="r": builtins.open(name, mode, buffering=1)
sys.argv = ["orca"] + sys.argv[1:]
sys.exit(launcher.main())' --debug-file "$1" >"$WORKDIR/orca.log" 2>&1 &
  ORCA_PID=$!
  WAIT_TRIES=200 wait_for grep -qs "SPEECH OUTPUT: 'Screen reader on.'" "$1" ||
    fail "Orca did not start: $(cat "$WORKDIR/orca.log")"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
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

# Gives the keyboard to the window with this exact title (no window manager here to do it).
focus_window() {
  local id=""
  wait_for sh -c "xdotool search --onlyvisible --name '$1' >/dev/null" && id=$(xdotool search --onlyvisible --name "$1" | head -n 1)
  [ -n "$id" ] || fail "no window '$1'"
  xdotool windowfocus --sync "$id" 2>/dev/null || true
  echo "$id"
}
gone() {
  ! xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'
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
