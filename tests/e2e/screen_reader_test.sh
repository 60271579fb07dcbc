#!/usr/bin/env bash
# A screen reader follows a layout: through AT-SPI, on a private D-Bus session,
# the ten card pictures are named by their positions and captions, as the layout
# text has them, and so are the Magic card, the blossom group and the own number.
# Every control of the three windows that takes the focus has a name of its own;
# the keyed buttons announce their keys and the blossom group its number.
source "$(dirname "$0")/private_bus.sh"
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || fail "xclip is not installed"
need_atspi

start_xvfb
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORKDIR/bus.log" 2>&1 &
BUS_PID=$!
trap 'kill $BUS_PID 2>/dev/null; cleanup' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"

copy_layout() {
  xdotool mousemove --sync $((X + 55)) $((Y + 586)) click 1 # "Kopieer txt"
  wait_for sh -c "xclip -selection clipboard -o >'$WORKDIR/layout.txt' 2>/dev/null && grep -q ' = ' '$WORKDIR/layout.txt'" ||
    fail "no layout text on the clipboard"
}

copy_layout
passed=$(/usr/bin/python3 "$(dirname "$0")/accessible_names.py" "$WORKDIR/layout.txt") || exit 1

# Another layout, and the Magic card window shown: the names follow.
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
xdotool mousemove --sync $((X + 54)) $((Y + 454)) click 1 # "Rnd"
xdotool key space
wait_for sh -c "xdotool search --onlyvisible --name '^Magic Card$' >/dev/null" || fail "no Magic card window"
copy_layout
more=$(/usr/bin/python3 "$(dirname "$0")/accessible_names.py" "$WORKDIR/layout.txt" magic) || exit 1
passed=$((passed + more))

# The controls of each window, opened by their keys.
controls() {
  local n
  n=$(/usr/bin/python3 "$(dirname "$0")/accessible_names.py" --controls "$1") || exit 1
  passed=$((passed + n))
}
window_named() {
  wait_for sh -c "xdotool search --onlyvisible --name '$1' >/dev/null" || fail "no window '$1'"
  xdotool search --onlyvisible --name "$1" | head -n 1
}
controls '36 Velomirajes vs 18.0'
# The buttons a screen reader user cannot see announce their keys; the blossom
# group tells what a rule adds, and follows an own number typed.
keys=$(/usr/bin/python3 "$(dirname "$0")/accessible_names.py" --keys 'Magic Card=alt+m' '4 K=alt+4' \
  '6-Kaart=alt+6' 'Rnd.Trefwoord=alt+w' 'Kaartnamen=alt+n' 'Afbeelding=alt+a') || exit 1
passed=$((passed + keys))
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
xdotool key alt+g
xdotool type 17
blossom=$(/usr/bin/python3 "$(dirname "$0")/accessible_names.py" --blossom 17) || exit 1
passed=$((passed + blossom))
# Closed, so the main window is the active one again and its keys work.
xdotool windowfocus --sync "$(window_named '^Magic Card$')" 2>/dev/null || true
xdotool key Escape
wait_for sh -c "! xdotool search --onlyvisible --name '^Magic Card$' >/dev/null" || fail "the Magic card window stayed"
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
printf '01.jan.24 (een vraag) [0] 01 02 03\r\n' >"$WORKDIR/VelomiraLijst.txt" # without one, "Open Lijst" only says so
xdotool key alt+o
xdotool windowfocus --sync "$(window_named '^VelomiraLijst.txt$')" 2>/dev/null || true
controls 'VelomiraLijst.txt'
xdotool key alt+a
window_named '^Analyse$' >/dev/null
controls 'Analyse'
echo "$passed passed, 0 failed"
