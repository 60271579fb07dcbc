#!/usr/bin/env bash
# The real program starts on a real X server and shows its main window at its size.
source "$(dirname "$0")/lib.sh"
start_xvfb
start_program

eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
[ "$WIDTH" -ge 464 ] && [ "$HEIGHT" -ge 600 ] || fail "main window is ${WIDTH}x${HEIGHT}"
echo "1 passed, 0 failed"
