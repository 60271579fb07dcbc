#!/usr/bin/env bash
# Two computers share the list through unison: both save a reading between two
# syncs, and one also deletes a reading and edits another; unison keeps the
# losing list as a conflict copy beside the winner, and the program offers that
# copy's lost reading back and merges it with one click, without the deleted
# reading or the edit's old text.
source "$(dirname "$0")/lib.sh"
PROGRAM=$(realpath "$PROGRAM") # started from the folders below
command -v unison >/dev/null || fail "unison is not installed"
start_xvfb

mkdir -p "$WORKDIR/laptop" "$WORKDIR/pc" "$WORKDIR/home"
export HOME="$WORKDIR/home" # unison keeps its archives there
sync_folders() {
  unison -batch -copyonconflict -prefer newer "$WORKDIR/laptop" "$WORKDIR/pc" >>"$WORKDIR/unison.log" 2>&1 ||
    fail "unison failed: $(cat "$WORKDIR/unison.log")"
}
printf '01.jan.24 (eerste) [0] 01 02 03\r\n02.jan.24 (oud) [1] 04 05 06\r\n03.jan.24 (weg) [2] 07 08 09\r\n' \
  >"$WORKDIR/laptop/VelomiraLijst.txt"
sync_folders

# Starts the program in one folder and waits for its main window.
start_in() {
  (cd "$1" && exec "$PROGRAM") >"$WORKDIR/program.log" 2>&1 &
  APP_PID=$!
  WINDOW=""
  WAIT_TRIES=150 wait_for sh -c "xdotool search --name '^36 Velomirajes vs 18\.0$' >/dev/null 2>&1" ||
    fail "no main window: $(cat "$WORKDIR/program.log")"
  WINDOW=$(xdotool search --name '^36 Velomirajes vs 18\.0$' | head -n 1)
  wait_for sh -c "xwininfo -id '$WINDOW' 2>/dev/null | grep -q 'IsViewable'" || fail "the main window never showed"
}
# Waits for a window of this title and focuses it.
focus_window() {
  local found=""
  wait_for sh -c "xdotool search --onlyvisible --name '$1' >/dev/null 2>&1" &&
    found=$(xdotool search --onlyvisible --name "$1" | head -n 1)
  [ -n "$found" ] || fail "no window '$1'"
  xdotool windowfocus --sync "$found" 2>/dev/null || true
}
stop_program() {
  xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
  xdotool key Escape
  wait_for sh -c "! kill -0 $APP_PID 2>/dev/null" || fail "Esc did not end the program"
  APP_PID=""
}
# "Bewaren" with the remark typed over the proposed one.
save_reading() {
  start_in "$WORKDIR/$1"
  xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
  xdotool key alt+b
  focus_window '^Bewaren in VelomiraLijst.txt\?$'
  xdotool key --delay 50 ctrl+a
  xdotool type --delay 40 "$2"
  xdotool key Return
  wait_for grep -q "($2)" "$WORKDIR/$1/VelomiraLijst.txt" || fail "$1 did not save: $(cat -A "$WORKDIR/$1/VelomiraLijst.txt")"
  stop_program
}

# In the list window: Delete takes the last line, "weg"; F2 edits the line then last, "oud".
delete_and_edit() {
  start_in "$WORKDIR/$1"
  xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
  xdotool key alt+o
  focus_window '^VelomiraLijst\.txt$'
  xdotool key Delete
  focus_window '^Lijst$'
  xdotool key Tab space # the question's default is Cancel: OK by Tab
  wait_for sh -c "! grep -q '(weg)' '$WORKDIR/$1/VelomiraLijst.txt'" || fail "$1 did not delete: $(cat -A "$WORKDIR/$1/VelomiraLijst.txt")"
  focus_window '^VelomiraLijst\.txt$'
  xdotool key F2
  focus_window '^Bewerk Selectie:$'
  xdotool key --delay 50 ctrl+a
  xdotool type --delay 40 "bewerkt"
  xdotool key Return
  wait_for grep -q '(bewerkt)' "$WORKDIR/$1/VelomiraLijst.txt" || fail "$1 did not edit: $(cat -A "$WORKDIR/$1/VelomiraLijst.txt")"
  stop_program
}

save_reading laptop "van de laptop"
touch -d '-5 seconds' "$WORKDIR/laptop/VelomiraLijst.txt" # the pc saved later, whatever the clock's grain
delete_and_edit pc
save_reading pc "van de pc"
sync_folders

copy=$(cd "$WORKDIR" && find laptop pc -name '*conflict*' | head -n 1)
[ -n "$copy" ] || fail "unison made no conflict copy: $(ls "$WORKDIR/laptop" "$WORKDIR/pc"; cat "$WORKDIR/unison.log")"
folder="$WORKDIR/$(dirname "$copy")"
grep -q '(van de laptop)' "$folder/VelomiraLijst.txt" && grep -q '(van de pc)' "$folder/VelomiraLijst.txt" &&
  fail "unison kept both readings in one list; nothing to merge"
passed=1

# The start asks; "Later" leaves everything as it is.
start_in "$folder"
focus_window '^Velomira36$'
xdotool key Escape
[ -e "$WORKDIR/$copy" ] || fail "the copy went without a merge"

# "Open Lijst", then "Samenvoegen" in the list window.
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
xdotool key alt+o
focus_window '^VelomiraLijst\.txt$'
xdotool key alt+v # "Samen&voegen"
wait_for sh -c "grep -q '(van de laptop)' '$folder/VelomiraLijst.txt' && grep -q '(van de pc)' '$folder/VelomiraLijst.txt'" ||
  fail "the merged list lacks a reading: $(cat -A "$folder/VelomiraLijst.txt")"
[ "$(grep -c . "$folder/VelomiraLijst.txt")" = 4 ] || fail "the merged list: $(cat -A "$folder/VelomiraLijst.txt")"
[ -e "$WORKDIR/$copy.samengevoegd" ] && [ ! -e "$WORKDIR/$copy" ] || fail "the copy was not kept aside: $(ls "$folder")"
passed=$((passed + 1))

# The next sync carries the merged list to the other computer; nothing is lost on either.
stop_program
sync_folders
# Every reading once, the edited remark only, and not the deleted line.
for side in laptop pc; do
  for remark in eerste bewerkt 'van de laptop' 'van de pc'; do
    [ "$(grep -c "($remark)" "$WORKDIR/$side/VelomiraLijst.txt")" = 1 ] ||
      fail "$side holds ($remark) not once: $(cat -A "$WORKDIR/$side/VelomiraLijst.txt")"
  done
  for remark in oud weg; do
    grep -q "($remark)" "$WORKDIR/$side/VelomiraLijst.txt" && fail "$side holds ($remark) again: $(cat -A "$WORKDIR/$side/VelomiraLijst.txt")"
  done
  [ "$(grep -c . "$WORKDIR/$side/VelomiraLijst.txt")" = 4 ] || fail "$side: $(cat -A "$WORKDIR/$side/VelomiraLijst.txt")"
done
passed=$((passed + 1))
echo "$passed passed, 0 failed"
