#!/usr/bin/env bash
# "Statistiek" on a journal of 2 000 readings over three years in which one
# Kipper card is planted in 30 % of 2025's Kipper readings: that card alone is
# marked for 2025, none for 2024; the chart goes out as SVG (XML, 36 bars) and
# as PNG of the chart's size. Keys only, from the list window's Alt+I.
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || fail "xclip is not installed"

# The journal with its planted card (the same every run).
python3 "$(dirname "$0")/planted_journal.py" "$WORKDIR/VelomiraLijst.txt"

start_xvfb
start_program
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
xdotool key alt+o # "Open Lijst"
wait_for sh -c "xdotool search --onlyvisible --name '^VelomiraLijst\.txt$' >/dev/null 2>&1" || fail "no list window"
LIST=$(xdotool search --onlyvisible --name '^VelomiraLijst\.txt$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$LIST")"
# "KipperKaart" in the deck filter, then Alt+I: the statistics open on the deck the list shows.
xdotool mousemove --sync $((X + 9 + 108 + 20)) $((Y + 2 + 35 + 9)) click 1
xdotool mousemove 1365 767
xdotool windowfocus --sync "$LIST" 2>/dev/null || true
xdotool key alt+i
wait_for sh -c "xdotool search --onlyvisible --name '^Statistiek$' >/dev/null 2>&1" || fail "no statistics window"
STATS=$(xdotool search --onlyvisible --name '^Statistiek$' | head -n 1)
xdotool windowfocus --sync "$STATS" 2>/dev/null || true

# The counts of a year as the program copies them: the verdict is the last column.
counts_of_year() {
  local year=$1
  : | xclip -selection clipboard
  xdotool key alt+k
  wait_for sh -c "xclip -selection clipboard -o 2>/dev/null | grep -q '^Kaart'" || fail "no counts copied for $year"
  xclip -selection clipboard -o | tr -d '\r' >"$WORKDIR/counts-$year.txt"
}

# The period box (Tab from the deck box), one down: "Eén jaar"; then the year field.
xdotool key Tab Down Tab ctrl+a
xdotool type --delay 30 2025
wait_for sh -c "xdotool key alt+k; xclip -selection clipboard -o 2>/dev/null | grep -q 'komt vaker'" ||
  fail "nothing marked for 2025"
counts_of_year 2025
marked=$(grep -c 'dan toeval' "$WORKDIR/counts-2025.txt" || true)
[ "$marked" -eq 1 ] || fail "2025: $marked cards marked: $(grep 'dan toeval' "$WORKDIR/counts-2025.txt")"
grep -q $'^7\t[^\t]*\t[0-9]*\t[^\t]*\t[^\t]*\t[^\t]*\tkomt vaker voor dan toeval$' "$WORKDIR/counts-2025.txt" ||
  fail "2025: card 7 not marked: $(head -3 "$WORKDIR/counts-2025.txt")"

xdotool key ctrl+a
xdotool type --delay 30 2024
wait_for sh -c "xdotool key alt+k; xclip -selection clipboard -o 2>/dev/null | grep -q -v 'komt vaker' && ! xclip -selection clipboard -o | grep -q 'komt vaker'" ||
  fail "2024 still marked"
counts_of_year 2024
marked=$(grep -c 'dan toeval' "$WORKDIR/counts-2024.txt" || true)
[ "$marked" -eq 0 ] || fail "2024: $marked cards marked"
[ "$(wc -l <"$WORKDIR/counts-2024.txt")" -eq 37 ] || fail "2024: not a header and 36 cards"

# Out: SVG and PNG through the file dialog (Enter takes the proposed name), the picture by Alt+A.
# save_through_dialog KEY KIND: the key opens "Grafiek bewaren als KIND", Enter writes Statistiek.<kind>.
save_through_dialog() {
  local key=$1 kind=$2 dialog
  xdotool key "$key"
  wait_for sh -c "xdotool search --onlyvisible --name '^Grafiek bewaren als $kind\$' >/dev/null 2>&1" || fail "no $kind dialog"
  # Enter once the dialog has the focus: before, it would reach the window behind it.
  dialog=$(xdotool search --onlyvisible --name "^Grafiek bewaren als $kind\$" | head -n 1)
  wait_for sh -c "xdotool windowfocus --sync $dialog 2>/dev/null; [ \"\$(xdotool getwindowfocus)\" = $dialog ]" ||
    fail "the $kind dialog has no focus"
  xdotool key Return
  wait_for test -s "$WORKDIR/Statistiek.${kind,,}" || fail "no $kind written"
  xdotool windowfocus --sync "$STATS" 2>/dev/null || true
}
save_through_dialog alt+g SVG
save_through_dialog alt+b PNG
xdotool key alt+a
wait_for sh -c "xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -q image/png" || fail "no picture copied"
xclip -selection clipboard -t image/png -o >"$WORKDIR/copied.png"

python3 - "$WORKDIR/Statistiek.svg" "$WORKDIR/Statistiek.png" "$WORKDIR/copied.png" <<'PY' || fail "the saved chart is not as it should be"
import struct, sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
ns = "{http://www.w3.org/2000/svg}"
# A bar is a filled shape in one of the three bar colours.
bars = 0
colours = {"#800080", "#008080", "#808000"}
def walk(node, fill):
    global bars
    fill = node.get("fill", fill)
    if node.tag in (ns + "rect", ns + "path") and fill in colours and node.get("fill-opacity", "1") != "0":
        bars += 1
    for child in node:
        walk(child, fill)
walk(root, None)
def size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n", path
    return struct.unpack(">II", head[16:24])
png, copied = size(sys.argv[2]), size(sys.argv[3])
print("bars", bars, "png", png, "copied", copied)
assert png == copied, (png, copied)
assert png[0] >= 620 and png[1] >= 350, png
assert bars == 36 + 3, bars  # the 36 bars and the three legend squares
PY
echo "PASS: statistics"
