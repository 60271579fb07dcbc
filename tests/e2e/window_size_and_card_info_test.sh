#!/usr/bin/env bash
# By keys alone, at 100 % and at 200 %: "4 K" and then "10K" (numpad plus) bring the main
# window back to exactly its start size, and Ctrl+I opens "Kaartinfo", PgDn steps on, Esc closes it.
source "$(dirname "$0")/lib.sh"

size_of() {
  xdotool getwindowgeometry --shell "$1" | sed -n 's/^WIDTH=//p; s/^HEIGHT=//p' | paste -sd x
}
card_info_shown() {
  xdotool search --onlyvisible --name '^Kaartinfo$' >/dev/null 2>&1
}

for scale in 1 2; do
  start_xvfb
  QT_SCALE_FACTOR=$scale start_program
  xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
  start=$(size_of "$WINDOW")
  [ "$start" = "$((464 * scale))x$((671 * scale))" ] || fail "at scale $scale the window starts at $start"
  xdotool key KP_Add
  wait_for sh -c "[ \"\$(xdotool getwindowgeometry --shell $WINDOW | sed -n s/^HEIGHT=//p)\" = $((192 * scale)) ]" \
    || fail "at scale $scale \"4 K\" left the window at $(size_of "$WINDOW")"
  xdotool key KP_Add
  wait_for sh -c "[ \"\$(xdotool getwindowgeometry --shell $WINDOW | sed -n s/^HEIGHT=//p)\" != $((192 * scale)) ]" \
    || fail "at scale $scale \"10K\" left the window small"
  [ "$(size_of "$WINDOW")" = "$start" ] || fail "at scale $scale the window came back as $(size_of "$WINDOW"), not $start"

  xdotool key ctrl+i
  wait_for card_info_shown || fail "at scale $scale Ctrl+I showed no Kaartinfo"
  INFO=$(xdotool search --onlyvisible --name '^Kaartinfo$' | head -n 1)
  xdotool windowfocus --sync "$INFO" 2>/dev/null || true
  xdotool key Next Escape
  wait_for sh -c "! xdotool search --onlyvisible --name '^Kaartinfo\$' >/dev/null 2>&1" \
    || fail "at scale $scale Esc left Kaartinfo open"

  kill "$APP_PID" 2>/dev/null; wait "$APP_PID" 2>/dev/null || true
  kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null || true
  APP_PID="" XVFB_PID=""
done
echo "window size and Kaartinfo: 2 scales passed"
