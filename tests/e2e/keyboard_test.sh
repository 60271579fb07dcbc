#!/usr/bin/env bash
# A whole session with the keyboard alone, no pointer event at all: three cards,
# a deck and an own number typed, the text copied, the layout saved with a
# remark, the list opened, that remark edited, a line deleted (Enter alone
# answers Cancel) and the deletion
# undone, the list copied, the analysis opened, and every window closed by Esc.
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || fail "xclip is not installed"
start_xvfb
printf '01.jan.24 (ouder) [0] 01 02 03\r\n' >"$WORKDIR/VelomiraLijst.txt"
start_program
LIST="$WORKDIR/VelomiraLijst.txt"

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
# The clipboard holds this text (printf escapes), or begins with it when a second argument says so.
clipboard_is() {
  printf "$1" >"$WORKDIR/expected.txt"
  local size
  size=$(stat -c %s "$WORKDIR/expected.txt")
  wait_for sh -c "xclip -selection clipboard -o >'$WORKDIR/copied.txt' 2>/dev/null &&
    { [ -n '${2:-}' ] || [ \$(stat -c %s '$WORKDIR/copied.txt') = $size ]; } &&
    cmp -s -n $size '$WORKDIR/expected.txt' '$WORKDIR/copied.txt'"
}
# Types a remark over the text a dialog offers, and says OK.
answer_with() {
  focus_window "$1" >/dev/null
  xdotool key ctrl+a
  xdotool type --delay 50 "$2"
  xdotool key Return
}
file_has() {
  wait_for grep -q "$1" "$LIST"
}

focus_window '^36 Velomirajes vs 18\.0$' >/dev/null
# The first card box has the focus at start; Tab leads through the boxes to the blossom group.
xdotool type --delay 80 05
xdotool key Tab
xdotool type --delay 80 12
xdotool key Tab
xdotool type --delay 80 30
xdotool key Tab
xdotool type --delay 80 K # "Kipperkaarten"
xdotool key Tab Down      # "-- Geen --", then "Getal:", which leads into the own-number field
xdotool type --delay 80 17
xdotool key alt+k # "Kopieer txt"
today=$(date +%-d-%-m-%Y)
# With 17 added to every sum: 5 + 12 + 30 + 17 = 64 gives 28, and so on down the rows.
clipboard_is "Mijn Kipperkaarten voor $today: \r05) Goede Man + 12) Rijk Meisje + 30) Rechtspersoon = 28) Verwachting\r34) Bezigheden - 23) Gerecht - 03) Relatie+Huw.\r02) Consultante - 07) Goede Brief\r26) Geluk\r" begins ||
  fail "clipboard text differs: $(od -c "$WORKDIR/copied.txt" | head -20)"
passed=1

xdotool key alt+b # "Bewaren", with its remark dialog
answer_with '^Bewaren in VelomiraLijst.txt\?$' 'mijn vraag'
# The own number goes with the line, at the end of the remark ("‹Getal 17›" in Windows-1252).
kept=$(printf ' \213Getal 17\233')
LC_ALL=C file_has "(mijn vraag$kept) \[3\] 05 12 30" || fail "not saved: $(cat -A "$LIST")"
passed=$((passed + 1))

focus_window '^36 Velomirajes vs 18\.0$' >/dev/null
xdotool key alt+o # "Open Lijst"
HISTORY=$(focus_window '^VelomiraLijst.txt$')
# Tab to the list, then up and down: the saved line, the last, is the selected one.
xdotool key Tab Up Down
focus_window '^VelomiraLijst.txt$' >/dev/null
xdotool key F2 # "Bewerk Opm."
answer_with '^Bewerk Selectie:$' 'andere vraag'
LC_ALL=C file_has "(andere vraag$kept) \[3\] 05 12 30" || fail "remark not edited: $(cat -A "$LIST")"
passed=$((passed + 1))

focus_window '^VelomiraLijst.txt$' >/dev/null
xdotool key Up # the list kept the focus through the dialog: onto the older line
focus_window '^VelomiraLijst.txt$' >/dev/null
xdotool key Delete # "Wis Selectie": Enter answers the default, Cancel
QUESTION=$(focus_window '^Lijst$')
xdotool key Return
wait_for gone "$QUESTION" || fail "Enter left the question open"
grep -q ouder "$LIST" || fail "Enter deleted the line: $(cat -A "$LIST")"
focus_window '^VelomiraLijst.txt$' >/dev/null
xdotool key Delete # again, and OK chosen with Tab
focus_window '^Lijst$' >/dev/null
xdotool key Tab space
wait_for sh -c "! grep -q ouder '$LIST'" || fail "line not deleted: $(cat -A "$LIST")"
focus_window '^VelomiraLijst.txt$' >/dev/null
xdotool key ctrl+z # "Herstel", confirmed
focus_window '^Lijst$' >/dev/null
xdotool key Tab space
file_has '(ouder)' || fail "deletion not undone: $(cat -A "$LIST")"
passed=$((passed + 1))

focus_window '^VelomiraLijst.txt$' >/dev/null
xdotool key alt+k # "Kopieer Lijst": the lines as the file holds them
saved=$(sed -n 2p "$LIST" | tr -d '\r' | iconv -f WINDOWS-1252 -t UTF-8) # the clipboard is Unicode
clipboard_is "01.jan.24 (ouder) [0] 01 02 03\r\n$saved\r\n" || fail "list copy differs: $(od -c "$WORKDIR/copied.txt" | head)"
passed=$((passed + 1))

xdotool key alt+a # "Analyse"
ANALYSIS=$(focus_window '^Analyse$')
gone "$HISTORY" || fail "the list window stayed open beside the analysis"
xdotool key Escape
wait_for gone "$ANALYSIS" || fail "Esc did not close the analysis"
focus_window '^VelomiraLijst.txt$' >/dev/null
xdotool key Escape
wait_for gone "$HISTORY" || fail "Esc did not close the list window"
focus_window '^36 Velomirajes vs 18\.0$' >/dev/null
xdotool key Escape
wait_for sh -c "! kill -0 $APP_PID 2>/dev/null" || fail "Esc did not end the program"
APP_PID=""
passed=$((passed + 1))
echo "$passed passed, 0 failed"
