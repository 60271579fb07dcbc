#!/usr/bin/env bash
# Typed cards reach the X clipboard as text (CR line ends, byte for byte) and as a picture;
# A layout saved through its dialog; Esc ends the program and removes the backup it wrote.
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || fail "xclip is not installed"
start_xvfb
start_program

passed=0
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
WX=$X
WY=$Y

# Clicks at a point of the main window's client area. No pause after it: the
# program takes the X events in the order they were sent, and every step below
# waits for what it should bring about.
click_at() {
  xdotool mousemove --sync $((WX + $1)) $((WY + $2)) click 1
}
type_card() {
  click_at "$1" 16
  xdotool key --delay 50 ctrl+a
  xdotool type --delay 80 "$2"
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
wait_for sh -c "! xwininfo -id '$MESSAGE' 2>/dev/null | grep -q 'IsViewable'" || fail "the message stayed open"

printf 'ouder\r\n' >"$WORKDIR/VelomiraLijst.txt"
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
click_at 5 500 # the bare background
xdotool key alt+b # "Bewaren": its dialog proposes the remark
DIALOG=""
wait_for sh -c "xdotool search --name '^Bewaren in VelomiraLijst.txt\?$' >/dev/null" &&
  DIALOG=$(xdotool search --name '^Bewaren in VelomiraLijst.txt\?$' | head -n 1)
[ -n "$DIALOG" ] || fail "no save dialog after Alt+B"
xdotool windowfocus --sync "$DIALOG" 2>/dev/null || true
xdotool key Return
saved_line="$(date +%d).*(Boom,Vogels,Lelie) \[0\] 05 12 30"
wait_for sh -c "grep -q '$saved_line' '$WORKDIR/VelomiraLijst.txt'" || fail "no saved line: $(cat -A "$WORKDIR/VelomiraLijst.txt")"
cmp -s "$WORKDIR/VelomiraLijst.txt" "$WORKDIR/VelomiraLijst.bak" || fail "the backup is not the saved list"
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
click_at 8 500 # not where the mouse is: a move to the same place never reports
xdotool key Escape
wait_for sh -c "! kill -0 $APP_PID 2>/dev/null" || fail "Esc did not end the program"
[ ! -e "$WORKDIR/VelomiraLijst.bak" ] || fail "the backup list is still there"
[ "$(head -c 7 "$WORKDIR/VelomiraLijst.txt")" = "$(printf 'ouder\r\n')" ] || fail "the list lost its first line"
[ "$(wc -l <"$WORKDIR/VelomiraLijst.txt")" = 2 ] || fail "the list does not hold the saved line"
APP_PID=""
passed=$((passed + 1))

echo "$passed passed, 0 failed"
