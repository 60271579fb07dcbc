#!/usr/bin/env bash
# Typed cards reach the X clipboard as text (CR line ends, byte for byte) and as a picture;
# Esc ends the program and removes the backup list.
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || fail "xclip is not installed"
start_xvfb
start_program

passed=0
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
WX=$X
WY=$Y

# Clicks at a point of the main window's client area.
click_at() {
  xdotool mousemove --sync $((WX + $1)) $((WY + $2)) click 1
  sleep 0.2
}
type_card() {
  click_at "$1" 16
  xdotool key --delay 50 ctrl+a
  xdotool type --delay 80 "$2"
  sleep 0.2
}

xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
type_card 50 05
type_card 160 12
type_card 270 30
click_at 55 586 # "Kopieer txt"

today=$(date +%-d-%-m-%Y)
printf 'Mijn LeNormand kaarten voor %s: \r05) Boom + 12) Vogels + 30) Lelie = 11) Roede\r17) Ooievaar - 06) Wolken - 05) Boom\r23) Muizen - 11) Roede\r34) Vissen\r\rMC = 10) Zeisen\r' \
  "$today" >"$WORKDIR/expected.txt"
wait_for sh -c "xclip -selection clipboard -o >'$WORKDIR/copied.txt' 2>/dev/null && cmp -s '$WORKDIR/expected.txt' '$WORKDIR/copied.txt'" ||
  fail "clipboard text differs: $(od -c "$WORKDIR/copied.txt" | head -20)"
passed=$((passed + 1))

click_at 401 652 # "*"
grab_picture() {
  xclip -selection clipboard -t image/png -o >"$WORKDIR/picture.png" 2>/dev/null &&
    [ "$(identify -format '%wx%h' "$WORKDIR/picture.png" 2>/dev/null)" = "464x642" ]
}
wait_for grab_picture || fail "clipboard picture is $(identify -format '%wx%h' "$WORKDIR/picture.png" 2>&1)"
passed=$((passed + 1))

# The message box that tells of the copy; answered so the main window gets the keys again.
MESSAGE=""
wait_for sh -c "xdotool search --name '^Velomira36$' >/dev/null" && MESSAGE=$(xdotool search --name '^Velomira36$' | head -n 1)
[ -n "$MESSAGE" ] || fail "no message after the picture copy"
xdotool windowfocus --sync "$MESSAGE" 2>/dev/null || true
xdotool key Return
sleep 0.3

: >"$WORKDIR/VelomiraLijst.bak"
: >"$WORKDIR/VelomiraLijst.txt"
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
click_at 5 500 # the bare background
xdotool key Escape
wait_for sh -c "! kill -0 $APP_PID 2>/dev/null" || fail "Esc did not end the program"
[ ! -e "$WORKDIR/VelomiraLijst.bak" ] || fail "the backup list is still there"
[ -e "$WORKDIR/VelomiraLijst.txt" ] || fail "the list itself was removed"
APP_PID=""
passed=$((passed + 1))

echo "$passed passed, 0 failed"
