#!/usr/bin/env bash
# Under Wayland: weston shows the main window at its size with its cards painted,
# "Kopieer txt" puts the layout text on the Wayland clipboard, and Esc ends the
# program with exit code 0.
# Weston's headless backend has no seat, so no input and no clipboard; weston
# runs nested in the private Xvfb instead, where xdotool gives it real input.
source "$(dirname "$0")/lib.sh"
for tool in weston weston-debug weston-screenshooter wl-paste xdotool convert; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

# Nothing reaches a real session: a private runtime folder, socket, X server and no session bus.
unset WAYLAND_DISPLAY WAYLAND_SOCKET DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR="$WORKDIR/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
SOCKET=velomira-test
OUTPUT_WIDTH=1024 # narrower than Xvfb's screen: the pointer can leave weston's window
WESTON_PID=""
stop_all() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  # Weston leads its own process group, together with the helper clients it starts.
  [ -n "$WESTON_PID" ] && kill -- -"$WESTON_PID" 2>/dev/null || true
  cleanup
}
trap stop_all EXIT

start_xvfb
# No panel, so no launcher that a stray click could start; no lock screen, no fading.
printf '[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\nanimation=none\nstartup-animation=none\n' \
  >"$WORKDIR/weston.ini"
# --debug opens the scene graph and the screenshooter to clients on this socket.
setsid weston --backend=x11-backend.so --use-pixman --width=$OUTPUT_WIDTH --height=768 --socket=$SOCKET \
  --config="$WORKDIR/weston.ini" --debug >"$WORKDIR/weston.log" 2>&1 &
WESTON_PID=$!
wait_for test -S "$XDG_RUNTIME_DIR/$SOCKET" || fail "weston did not start: $(cat "$WORKDIR/weston.log")"
export WAYLAND_DISPLAY=$SOCKET

# In sanitizer builds: Qt 6.4's Wayland plugin never frees its wl_data_source (with the
# copied text) nor its keyboard state, so leaks are left to the X11 tests here.
(cd "$WORKDIR" && exec env -u DISPLAY QT_QPA_PLATFORM=wayland ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
  "$PROGRAM") >"$WORKDIR/program.log" 2>&1 &
APP_PID=$!

# Prints "X Y WIDTH HEIGHT" of the main window's content on weston's output, from the
# window's opaque region (the content without the title bar Qt draws under weston).
main_window() {
  weston-debug scene-graph 2>/dev/null | awk '
    /top-level window .36 Velomirajes vs 18\.0. of / { view = 1; next }
    view && /View [0-9]+ \(/ { exit }
    view && /\[opaque:/ { gsub(/[^0-9]+/, " "); split($0, r, " "); rect = r[1] " " r[2] " " r[3] - r[1] " " r[4] - r[2] }
    view && /outputs: 0 / && rect != "" { print rect; exit }'
}
found_window() {
  kill -0 "$APP_PID" 2>/dev/null || fail "the program ended at start: $(cat "$WORKDIR/program.log")"
  read -r WX WY WW WH < <(main_window) && [ -n "$WH" ]
}
wait_for found_window || fail "weston shows no main window: $(weston-debug scene-graph 2>&1)"
[ "${WW}x${WH}" = 464x671 ] || fail "main window is ${WW}x${WH}"

# The program's pixels reach the output: its cards fill its place with colours,
# where a window never painted would be one flat colour.
painted() {
  rm -f "$WORKDIR"/wayland-screenshot-*.png
  (cd "$WORKDIR" && weston-screenshooter >/dev/null 2>&1) || return 1
  colours=$(convert "$WORKDIR"/wayland-screenshot-*.png -crop "${WW}x${WH}+${WX}+${WY}" +repage -format %k info:)
  [ "$colours" -gt 1000 ]
}
wait_for painted || fail "the main window shows ${colours:-no} colours"
passed=1

# Weston follows the X pointer by its moves; entering its window from outside
# sets the position outright, so every click comes in from the right.
pointer_at() { # X Y: the cursor weston draws covers this point
  weston-debug scene-graph 2>/dev/null | awk -v x="$1" -v y="$2" '
    /role wl_pointer-cursor/ { cursor = 1; next }
    cursor && /position:/ { sub(/->/, " "); gsub(/[^0-9-]+/, " "); split($0, r, " "); ok = r[1] <= x && x < r[3] && r[2] <= y && y < r[4]; exit }
    END { exit !ok }'
}
click_at() {
  xdotool mousemove --sync $((OUTPUT_WIDTH + 100)) 700
  xdotool mousemove --sync $((WX + $1)) $((WY + $2))
  wait_for pointer_at $((WX + $1)) $((WY + $2)) || fail "weston's pointer did not reach $1,$2"
  xdotool click 1
}
# Keys go to weston's X window: with no window manager, X focus follows the pointer.
copied_text() {
  timeout 2 wl-paste -n -t 'text/plain;charset=utf-8' >"$WORKDIR/copied.txt" 2>/dev/null
}
copied_layout() { copied_text && grep -q 'MC = ' "$WORKDIR/copied.txt"; }
copied_expected() { copied_text && cmp -s "$WORKDIR/expected.txt" "$WORKDIR/copied.txt"; }

today=$(date +%-d-%-m-%Y)
click_at 55 586 # "Kopieer txt", with the start layout
wait_for copied_layout || fail "no layout text on the Wayland clipboard: $(od -c "$WORKDIR/copied.txt" | head -5)"
card='[0-3][0-9]\) [A-Z][a-z]+'
tr '\r' '\n' <"$WORKDIR/copied.txt" >"$WORKDIR/lines.txt"
printf '%s\n' "^Mijn LeNormand kaarten voor $today: \$" "^$card \\+ $card \\+ $card = $card\$" \
  "^$card - $card - $card\$" "^$card - $card\$" "^$card\$" '^$' "^MC = $card\$" >"$WORKDIR/patterns.txt"
[ "$(tr -cd '\r' <"$WORKDIR/copied.txt" | wc -c)" = 7 ] && [ "$(tr -cd '\n' <"$WORKDIR/copied.txt" | wc -c)" = 0 ] &&
  [ "$(tail -c 1 "$WORKDIR/copied.txt")" = $'\r' ] || fail "layout text is not 7 lines ended by CR: $(od -c "$WORKDIR/copied.txt" | head -20)"
while IFS=$'\t' read -r pattern line; do
  [[ "$line" =~ $pattern ]] || fail "layout line '$line' does not match '$pattern'"
done < <(paste -d '\t' "$WORKDIR/patterns.txt" "$WORKDIR/lines.txt")
passed=$((passed + 1))

# Typed cards give the layout whose text is known to the byte.
type_card() {
  click_at "$1" 16
  xdotool key --delay 50 ctrl+a
  xdotool type --delay 80 "$2"
}
type_card 50 05
type_card 160 12
type_card 270 30
click_at 55 586
printf 'Mijn LeNormand kaarten voor %s: \r05) Boom + 12) Vogels + 30) Lelie = 11) Roede\r17) Ooievaar - 06) Wolken - 05) Boom\r23) Muizen - 11) Roede\r34) Vissen\r\rMC = 10) Zeisen\r' \
  "$today" >"$WORKDIR/expected.txt"
wait_for copied_expected || fail "clipboard text differs: $(od -c "$WORKDIR/copied.txt" | head -20)"
passed=$((passed + 1))

click_at 5 500 # the bare background, so no button takes the key
xdotool key Escape
wait_for sh -c "! kill -0 $APP_PID 2>/dev/null" || fail "Esc did not end the program"
status=0
wait "$APP_PID" || status=$?
APP_PID=""
[ "$status" = 0 ] || fail "the program ended with exit code $status: $(tail -n 60 "$WORKDIR/program.log")"
! grep -iE 'error|warning|fatal|critical|fail' "$WORKDIR/program.log" || fail "the program reported problems"
passed=$((passed + 1))

echo "$passed passed, 0 failed"
