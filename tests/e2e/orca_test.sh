#!/usr/bin/env bash
# With Orca 43 running in its desktop layout (Insert and the keypad are its keys), on
# a private D-Bus session: the program's keys still work, and Orca says what gets the
# focus and, asked "where am I", a button's key. Alt+4 shows four cards and back, Alt+M
# the Magic card, Alt+W keywords, Alt+6 six cards, Alt+G and digits an own number, Tab
# and Space press a button; on the own-number field and the blossom items Orca says the
# blossom number the group shows. Orca's speech is read from its debug file.
if [ -z "${VELOMIRA_PRIVATE_BUS:-}" ]; then
  VELOMIRA_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'fd limit' >&2)
fi
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || fail "xclip is not installed"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"
start_xvfb
SPOKEN="$WORKDIR/orca-debug.txt"
start_orca "$SPOKEN"
start_program
MAIN='^36 Velomirajes vs 18\.0$'

# What Orca says from now on; said waits until it says this text. With Orca listening,
# Qt hands a typed key to the control that had the focus when the key came, once Orca
# has let it through, while a shortcut acts at once: so a step waits for Orca's words.
heard=0
listen() {
  heard=$(wc -l <"$SPOKEN")
}
spoken() { # an utterance may take more than one line
  tail -n "+$((heard + 1))" "$SPOKEN" | awk '/SPEECH OUTPUT: /{s=1} s{print} /\x27 ?\{/{s=0}'
}
said_now() {
  spoken | grep -qF -- "$1"
}
said() {
  wait_for said_now "$1" || fail "Orca did not say '$1'; it said: $(spoken | grep -o "SPEECH OUTPUT: .*")"
}
height_is() {
  wait_for sh -c "xwininfo -id '$WINDOW' | grep -q 'Height: $1\$'"
}
named_control_now() {
  spoken | grep -qE 'push button|check box|combo box|radio button|text\.'
}
copy_picture() {
  xdotool key alt+a
  local id
  id=$(focus_window '^Velomira36$')
  xdotool key Return
  wait_for gone "$id" || fail "the picture's message stayed open"
  wait_for sh -c "xclip -selection clipboard -t image/png -o >'$1' 2>/dev/null && [ -s '$1' ]" || fail "no picture copied"
  focus_window "$MAIN" >/dev/null
}

listen
focus_window "$MAIN" >/dev/null
said '36 Velomirajes vs 18.0'
said 'Kaart 1'
passed=1

xdotool key alt+4 # "4 K", where Orca has the keypad's plus
height_is 192 || fail "Alt+4 did not show four cards: $(xwininfo -id "$WINDOW" | grep Height)"
xdotool key alt+4
height_is 671 || fail "Alt+4 did not show ten cards again: $(xwininfo -id "$WINDOW" | grep Height)"
passed=$((passed + 1))

listen
xdotool key alt+m # "MC"
focus_window '^Magic Card$' >/dev/null
said 'Magic Card'
listen
xdotool key Escape
wait_for sh -c "! xdotool search --onlyvisible --name '^Magic Card$' >/dev/null" || fail "Esc left the Magic card"
focus_window "$MAIN" >/dev/null
passed=$((passed + 1))

copy_picture "$WORKDIR/names.png"
xdotool key alt+w # "Rnd.Trefwoord"
copy_picture "$WORKDIR/keywords.png"
cmp -s "$WORKDIR/names.png" "$WORKDIR/keywords.png" && fail "Alt+W showed no keywords"
xdotool key alt+n # "X"
copy_picture "$WORKDIR/again.png"
cmp -s "$WORKDIR/names.png" "$WORKDIR/again.png" || fail "Alt+N did not show the names again"
passed=$((passed + 1))

# Tab, one control at a time as Orca names it, to "Rnd.Trefwoord"; Orca's "where am I"
# (keypad Enter) gives its key, and Space presses it: keywords, not the Magic card.
for _ in $(seq 15); do
  listen
  xdotool key Tab
  wait_for named_control_now || fail "Orca named no control after Tab"
  said_now 'Rnd.Trefwoord push button' && break
done
said 'Rnd.Trefwoord push button'
listen
xdotool key KP_Enter
said 'Rnd.Trefwoord push button'
said "SPEECH OUTPUT: 'Alt+W'"
xdotool key space
copy_picture "$WORKDIR/pressed.png"
cmp -s "$WORKDIR/names.png" "$WORKDIR/pressed.png" && fail "Space on Rnd.Trefwoord showed no keywords"
xdotool search --onlyvisible --name '^Magic Card$' >/dev/null && fail "Space on a button showed the Magic card"
xdotool key alt+n
passed=$((passed + 1))

xdotool key alt+k
wait_for sh -c "xclip -selection clipboard -o >'$WORKDIR/ten.txt' 2>/dev/null && grep -q ' = ' '$WORKDIR/ten.txt'" || fail "Alt+K copied no text"
xdotool key alt+6 alt+k # "6-Kaart"
wait_for sh -c "xclip -selection clipboard -o >'$WORKDIR/six.txt' 2>/dev/null && ! cmp -s '$WORKDIR/ten.txt' '$WORKDIR/six.txt'" ||
  fail "Alt+6 did not switch to six cards"
xdotool key alt+6 alt+k
wait_for sh -c "xclip -selection clipboard -o >'$WORKDIR/back.txt' 2>/dev/null && cmp -s '$WORKDIR/ten.txt' '$WORKDIR/back.txt'" ||
  fail "Alt+6 did not switch back to ten cards"
passed=$((passed + 1))

listen
xdotool key alt+g # the own number: the caret in its field, where the digits go
said 'Eigen getal'
listen
xdotool type 17
said '7'
blossom=$(/usr/bin/python3 "$(dirname "$0")/accessible_names.py" --blossom 17) || exit 1
passed=$((passed + blossom))

# The blossom number where the reader is: Orca speaks the focused control's description,
# not its group's. Where-am-I on the field, then Shift+Tab onto its item "Getal:" and Up
# past "-- Geen --" onto the rules by the clock, each chosen as the focus comes; Orca's number is the one
# the group shows.
listen
xdotool key KP_Enter
said 'Eigen getal'
said 'Bloesemgetal 17.'
listen
xdotool key shift+Tab
said 'Getal:'
said 'Bloesemgetal 17.'
for rule in "-- Geen --" Velomira Maandkrt; do
  listen
  xdotool key Up
  said "$rule"
  number=$(/usr/bin/python3 "$(dirname "$0")/accessible_names.py" --blossom) || exit 1
  said "Bloesemgetal $number."
done
passed=$((passed + 1))

echo "$passed passed, 0 failed"
