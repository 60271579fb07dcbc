#!/usr/bin/env bash
# A folder of own photos imported through the card pictures' menu and the file
# dialog: the main window shows them at the card places, "*" copies them, a
# restart keeps them, and "Ingebouwde afbeeldingen" brings the built-in ones back.
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || fail "xclip is not installed"
command -v convert >/dev/null || fail "ImageMagick's convert is not installed"
# The settings and the data folder of a new user, inside the test's folder.
export XDG_CONFIG_HOME="$WORKDIR/config" XDG_DATA_HOME="$WORKDIR/data"
PHOTOS="$WORKDIR/mijn kaarten"
mkdir -p "$PHOTOS"
convert -size 300x480 'xc:rgb(40,200,60)' "$PHOTOS/IMG 01.jpg"
for n in $(seq 2 36); do cp "$PHOTOS/IMG 01.jpg" "$PHOTOS/kaart_$n.jpg"; done
start_xvfb
start_program
passed=0

# The centres of the ten card places, in the window's client area.
CENTRES="54,105 162,105 271,105 407,105 108,265 217,265 326,265 162,426 271,426 217,588"
window_shot() {
  import -window "$WINDOW" "$WORKDIR/shot.png" 2>/dev/null
}
pixel() { # FILE X Y -> "R G B"
  convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)] %[fx:int(255*p{'"$2"','"$3"'}.g)] %[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}
is_photo() { # R G B: the photos' green
  [ "$2" -gt 160 ] && [ "$1" -lt 90 ] && [ "$3" -lt 110 ]
}
# Every card place of FILE (shifted up by DY) shows the photo, or none does.
places_show_photo() { # FILE DY yes|no
  for c in $CENTRES; do
    local x=${c%,*} y=$((${c#*,} - $2))
    if is_photo $(pixel "$1" "$x" "$y"); then [ "$3" = yes ] || return 1; else [ "$3" = no ] || return 1; fi
  done
}
shown() { window_shot && places_show_photo "$WORKDIR/shot.png" 0 "$1"; }
answer_message() {
  local box=""
  wait_for sh -c "xdotool search --onlyvisible --name '^Velomira36$' >/dev/null" && box=$(xdotool search --onlyvisible --name '^Velomira36$' | tail -n 1)
  [ -n "$box" ] || fail "no message: $(cat "$WORKDIR/program.log")"
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  xdotool key Return
  wait_for sh -c "! xwininfo -id '$box' 2>/dev/null | grep -q 'IsViewable'" || fail "the message stayed open"
}
open_menu() {
  xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
  xdotool key alt+e
  wait_for sh -c "xdotool search --onlyvisible --class velomira36 2>/dev/null | grep -qv '^$WINDOW\$'" || fail "no menu after Alt+E"
}

xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
xdotool key alt+r # "Rnd": a counted layout, all ten places shown
wait_for shown no || fail "the built-in pictures do not show"
open_menu
xdotool key Return # its first entry: "Eigen afbeeldingen voor LeNormand kaarten…"
DIALOG=""
wait_for sh -c "xdotool search --name '^Eigen afbeeldingen voor LeNormand kaarten$' >/dev/null" &&
  DIALOG=$(xdotool search --name '^Eigen afbeeldingen voor LeNormand kaarten$' | head -n 1)
[ -n "$DIALOG" ] || fail "no folder dialog"
xdotool windowfocus --sync "$DIALOG" 2>/dev/null || true
xdotool key ctrl+a
xdotool type --delay 20 "$PHOTOS"
# The first Return may only close the completion list.
for _ in 1 2 3; do
  xwininfo -id "$DIALOG" 2>/dev/null | grep -q IsViewable || break
  xdotool key Return
  wait_for sh -c "! xwininfo -id '$DIALOG' 2>/dev/null | grep -q 'IsViewable'" && break
done
answer_message
wait_for shown yes || fail "the own pictures do not show at the card places: $(pixel "$WORKDIR/shot.png" 54 105)"
passed=$((passed + 1))

xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
xdotool mousemove --sync $((X + 401)) $((Y + 652)) click 1 # "*"
copied() {
  xclip -selection clipboard -t image/png -o >"$WORKDIR/copy.png" 2>/dev/null &&
    places_show_photo "$WORKDIR/copy.png" 29 yes
}
wait_for copied || fail "the copied picture does not show the own pictures"
answer_message
passed=$((passed + 1))

xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
xdotool mousemove --sync $((X + 8)) $((Y + 500)) click 1
xdotool key Escape
wait_for sh -c "! kill -0 $APP_PID 2>/dev/null" || fail "Esc did not end the program"
APP_PID=""
start_program
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
xdotool key alt+r
wait_for shown yes || fail "after a restart the own pictures are gone"
grep -q 'kaartspel1' "$XDG_CONFIG_HOME/Velomira36/Velomira36.conf" || fail "no setting in the standard place"
passed=$((passed + 1))

open_menu
xdotool key Down Return # "Ingebouwde afbeeldingen voor LeNormand kaarten"
wait_for shown no || fail "the built-in pictures did not come back"
[ -z "$(ls -A "$XDG_DATA_HOME/Velomira36")" ] || fail "the imported folder stayed: $(ls -A "$XDG_DATA_HOME/Velomira36")"
passed=$((passed + 1))

echo "$passed passed, 0 failed"
