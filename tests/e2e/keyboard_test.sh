#!/usr/bin/env bash
# A whole session with the keyboard alone, no pointer event at all, and no
# numeric keypad: keywords by Space on "Rnd.Trefwoord" and names back by "X",
# three cards typed without their zeros, a deck and an own number typed, the
# text copied, six cards and back, four cards and their text, the Magic card,
# the help read to its end, the window's picture and a new draw; the layout
# saved with a remark, the list opened, that remark edited, a search and its
# reset by the same key, a line deleted (Enter alone answers Cancel)
# and the deletion undone, the list
# copied, the analysis with a year and back, the list cleared and restored, and
# every window closed by Esc. Each effect is read back from the clipboard, the
# file or the window.
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || fail "xclip is not installed"
start_xvfb
printf '01.jan.24 (ouder) [0] 01 02 03\r\n' >"$WORKDIR/VelomiraLijst.txt"
start_program
LIST="$WORKDIR/VelomiraLijst.txt"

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
# The clipboard's text, once it differs from the one in file $1; kept in file $2.
clipboard_changes() {
  wait_for sh -c "xclip -selection clipboard -o >'$2' 2>/dev/null && ! cmp -s '$1' '$2'"
}
clipboard_same() {
  wait_for sh -c "xclip -selection clipboard -o >'$WORKDIR/now.txt' 2>/dev/null && cmp -s '$1' '$WORKDIR/now.txt'"
}
# "*": the window's picture on the clipboard, kept in file $1, its message answered.
copy_picture() {
  xdotool key alt+a
  focus_window '^Velomira36$' >/dev/null
  xdotool key Return
  wait_for sh -c "xclip -selection clipboard -t image/png -o >'$1' 2>/dev/null && [ -s '$1' ]" || fail "no picture copied"
  focus_window '^36 Velomirajes vs 18\.0$' >/dev/null
}
height_is() {
  wait_for sh -c "xwininfo -id '$WINDOW' | grep -q 'Height: $1\$'"
}
shown() {
  wait_for sh -c "xdotool search --onlyvisible --name '$1' >/dev/null"
}

MAIN='^36 Velomirajes vs 18\.0$'
focus_window "$MAIN" >/dev/null
# LeNormand at start. Tab to "Rnd.Trefwoord" and Space presses it: keywords in the picture, no Magic card.
copy_picture "$WORKDIR/names.png"
xdotool key Tab Tab Tab Tab Tab Tab Tab space
copy_picture "$WORKDIR/keywords.png"
cmp -s "$WORKDIR/names.png" "$WORKDIR/keywords.png" && fail "Space on Rnd.Trefwoord showed no keywords"
xdotool search --onlyvisible --name '^Magic Card$' >/dev/null && fail "Space on a button showed the Magic card"
xdotool key alt+n # "X": the names again
copy_picture "$WORKDIR/again.png"
cmp -s "$WORKDIR/names.png" "$WORKDIR/again.png" || fail "X did not show the names again"
xdotool key alt+w # "Rnd.Trefwoord" by its key
copy_picture "$WORKDIR/keywords.png"
cmp -s "$WORKDIR/names.png" "$WORKDIR/keywords.png" && fail "Alt+W showed no keywords"
xdotool key alt+n
passed=1

# "Rnd" leaves the focus in the first card box (the picture took it from the hidden buttons);
# its numbers typed without their zeros.
xdotool key alt+r
xdotool type --delay 80 5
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
  fail "clipboard text differs: $(cat -A "$WORKDIR/copied.txt")"
cp "$WORKDIR/copied.txt" "$WORKDIR/ten.txt"
passed=$((passed + 1))

xdotool key alt+6 alt+k # "6-Kaart": the six-card text, then ten cards again
clipboard_changes "$WORKDIR/ten.txt" "$WORKDIR/six.txt" || fail "Alt+6 did not switch to six cards"
grep -q '28) Verwachting' "$WORKDIR/six.txt" && fail "the six-card text holds the fourth card"
xdotool key alt+6 alt+k
clipboard_same "$WORKDIR/ten.txt" || fail "Alt+6 did not switch back to ten cards"
xdotool key alt+4 # "4 K", no keypad: the small window, and "TxT" by its key
height_is 192 || fail "Alt+4 did not show four cards: $(xwininfo -id "$WINDOW" | grep Height)"
xdotool key alt+t
clipboard_changes "$WORKDIR/ten.txt" "$WORKDIR/four.txt" || fail "Alt+T copied no four-card text"
grep -q '= 28) Verwachting' "$WORKDIR/four.txt" || fail "four-card text: $(cat -A "$WORKDIR/four.txt")"
grep -q '26) Geluk' "$WORKDIR/four.txt" && fail "the four-card text holds the lower rows"
xdotool key alt+4
height_is 671 || fail "Alt+4 did not show ten cards again: $(xwininfo -id "$WINDOW" | grep Height)" # the start height
passed=$((passed + 1))

xdotool key alt+m # "MC"
shown '^Magic Card$' || fail "Alt+M showed no Magic card"
focus_window '^Magic Card$' >/dev/null
xdotool key Escape
wait_for sh -c "! xdotool search --onlyvisible --name '^Magic Card$' >/dev/null" || fail "Esc left the Magic card"
focus_window "$MAIN" >/dev/null
xdotool key F1 # the help: its text has the keys, read to its end, copied, and Esc closes it
focus_window '^Help Info$' >/dev/null
xdotool key ctrl+End Page_Up Page_Down ctrl+Home Down ctrl+a ctrl+c
wait_for sh -c "xclip -selection clipboard -o 2>/dev/null | grep -q 'In deze help: Page Up'" || fail "the help text was not read by keys"
xdotool key Escape
wait_for sh -c "! xdotool search --onlyvisible --name '^Help Info$' >/dev/null" || fail "Esc left the help"
focus_window "$MAIN" >/dev/null
copy_picture "$WORKDIR/before.png"
xdotool key alt+r alt+k # "Rnd": three new cards
clipboard_changes "$WORKDIR/ten.txt" "$WORKDIR/drawn.txt" || fail "Alt+R drew no new cards"
copy_picture "$WORKDIR/after.png"
cmp -s "$WORKDIR/before.png" "$WORKDIR/after.png" && fail "the picture did not follow the new cards"
passed=$((passed + 1))

# The layout saved is the one typed: back to it by keys from the first card box, where the draw
# left the focus; the deck and the own number keep theirs.
xdotool type --delay 80 5
xdotool key Tab
xdotool type --delay 80 12
xdotool key Tab
xdotool type --delay 80 30
xdotool key alt+g
xdotool type --delay 80 17
xdotool key alt+k
clipboard_same "$WORKDIR/ten.txt" || fail "the layout typed again differs: $(od -c "$WORKDIR/now.txt" | head)"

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
xdotool key ctrl+f # "Zoekop"; the same key is "Reset" during the search
answer_with '^Zoek woorden of getallen = Hoofdletter gevoelig:$' 'ouder'
focus_window '^VelomiraLijst.txt$' >/dev/null
xdotool key alt+k
clipboard_is "01.jan.24 (ouder) [0] 01 02 03\r\n" || fail "search shows: $(od -c "$WORKDIR/copied.txt" | head)"
xdotool key ctrl+f alt+k
wait_for sh -c "xclip -selection clipboard -o 2>/dev/null | grep -q 'andere vraag'" || fail "Ctrl+F did not reset the search"
passed=$((passed + 1))

focus_window '^VelomiraLijst.txt$' >/dev/null
xdotool key alt+k # "Kopieer Lijst": the lines as the file holds them
saved=$(sed -n 2p "$LIST" | tr -d '\r' | iconv -f WINDOWS-1252 -t UTF-8) # the clipboard is Unicode
clipboard_is "01.jan.24 (ouder) [0] 01 02 03\r\n$saved\r\n" || fail "list copy differs: $(od -c "$WORKDIR/copied.txt" | head)"
passed=$((passed + 1))

xdotool key alt+a # "Analyse"
ANALYSIS=$(focus_window '^Analyse$')
gone "$HISTORY" || fail "the list window stayed open beside the analysis"
cp "$WORKDIR/copied.txt" "$WORKDIR/list.txt"
xdotool key alt+k # "Kopieer": all years
clipboard_changes "$WORKDIR/list.txt" "$WORKDIR/all_years.txt" || fail "Alt+K copied no analysis"
xdotool key alt+f # "Filter Jaar": 2025, a year without a LeNormand reading
answer_with '^Analyseer Jaar:$' '25'
focus_window '^Analyse$' >/dev/null
xdotool key alt+k
clipboard_changes "$WORKDIR/all_years.txt" "$WORKDIR/year.txt" || fail "the year filter changed nothing"
xdotool key alt+v alt+n alt+k # the year before and after: 2025 again
clipboard_same "$WORKDIR/year.txt" || fail "Alt+V, Alt+N did not come back to the year"
xdotool key alt+f # the key kept while the button shows a year: cancelled, all years again
focus_window '^Analyseer Jaar:$' >/dev/null
xdotool key Escape
focus_window '^Analyse$' >/dev/null
xdotool key alt+k
clipboard_same "$WORKDIR/all_years.txt" || fail "Alt+F did not work while showing a year"
passed=$((passed + 1))
xdotool key Escape
wait_for gone "$ANALYSIS" || fail "Esc did not close the analysis"
focus_window '^VelomiraLijst.txt$' >/dev/null
cp "$LIST" "$WORKDIR/before_clear.txt"
xdotool key alt+w # "Wis Lijst", confirmed with Tab (Cancel is the default), then "Herstel"
focus_window '^Lijst$' >/dev/null
xdotool key Tab space
wait_for sh -c "! grep -q ouder '$LIST'" || fail "Alt+W did not clear the list"
focus_window '^VelomiraLijst.txt$' >/dev/null
xdotool key ctrl+z
focus_window '^Lijst$' >/dev/null
xdotool key Tab space
wait_for cmp -s "$LIST" "$WORKDIR/before_clear.txt" || fail "the cleared list was not restored: $(cat -A "$LIST")"
passed=$((passed + 1))
focus_window '^VelomiraLijst.txt$' >/dev/null
xdotool key Escape
wait_for gone "$HISTORY" || fail "Esc did not close the list window"
focus_window '^36 Velomirajes vs 18\.0$' >/dev/null
xdotool key Escape
wait_for sh -c "! kill -0 $APP_PID 2>/dev/null" || fail "Esc did not end the program"
APP_PID=""
passed=$((passed + 1))
echo "$passed passed, 0 failed"
