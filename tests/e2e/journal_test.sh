#!/usr/bin/env bash
# The journal finds a reading among 5 000 and gives it back as it was read: a
# generated list over several years (Windows-1252, CR LF, some remarks ending
# in a kept blossom number), "Dagboek" opened by Alt+D, "Ruiter" typed in its
# search and March 2025 set as its period, all by keys; the count it shows is
# the count the generator made on its own, through AT-SPI as a screen reader
# reads it. Enter on a reading kept with a blossom number reopens it, and the
# main window's "Kopieer txt" gives the ten cards and the Magic card counted
# with that number, as the generator counts them.
source "$(dirname "$0")/private_bus.sh"
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || fail "xclip is not installed"
need_atspi

# The list, and in files beside it what the program must show. The count is
# plain arithmetic here, written apart from the program's: each position is
# the reduced sum of the two above it (the fourth of the three chosen) plus
# the blossom number, the Magic card the reduced sum of the fourth card and
# the unreduced sums, with the three chosen cards.
/usr/bin/python3 - "$WORKDIR" <<'EOF'
import datetime
import random
import sys

folder = sys.argv[1]
rng = random.Random(30)
months = ["jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sep", "okt", "nov", "dec"]
# The cards called "Ruiter" in each deck's card names: LeNormand's card 1 in
# its two decks, Lady Lorelei's card 12.
ruiter = {0: {1}, 1: {1}, 5: {12}}
lenormand = ["Ruiter", "Klaverblad", "Schip", "Huis", "Boom", "Wolken", "Slang", "Lijkkist", "Ruiker",
             "Zeisen", "Roede", "Vogels", "Kindje", "Vosje", "Beer", "Ster", "Ooievaar", "Hond", "Toren",
             "Tuin", "Berg", "Wegen", "Muizen", "Hart", "Ring", "Boek", "Brief", "Heer", "Vrouw", "Lelie",
             "Zonne", "Maantje", "Sleutel", "Vissen", "Anker", "Kruis"]
words = ["werk", "liefde", "café", "geld", "reis", "één vraag", "gezondheid", "Kees", "Ans", "verhuizing",
         "de ruiterpad-wandeling", "nieuwe baan?", "zomaar", "familie", "studie", "…"]
rules = [("Toekomst", 67), ("Jaarkaart", 9), ("Maandkrt", 21), ("Velomira", 52), ("Getal", 999)]


def reduce(total):
    return total % 36 or 36


def count(c1, c2, c3, number):
    cards = [c1, c2, c3, reduce(c1 + c2 + c3 + number)]
    terms = list(cards)
    for left, right in [(1, 2), (2, 3), (3, 4), (5, 6), (6, 7), (8, 9)]:
        total = cards[left - 1] + cards[right - 1] + number
        terms.append(total)
        cards.append(reduce(total))
    return cards, reduce(sum(terms))


def line(day, remark, deck, cards):
    return "%02d.%s.%02d (%s) [%d] %02d %02d %02d" % (day.day, months[day.month - 1], day.year % 100, remark, deck, *cards)


def found(day, remark, deck, cards):
    march = day.year == 2025 and day.month == 3
    return march and ("ruiter" in remark.lower() or bool(set(cards) & ruiter.get(deck, set())))


# Near misses: the Ruiter a day before and after the period, card 1 of decks
# that call it otherwise, card 12 of a deck where it is no Ruiter; and Lady Lorelei's.
readings = [(datetime.date(2025, 2, 28), "...", 0, [1, 2, 3]), (datetime.date(2025, 4, 1), "...", 1, [1, 2, 3]),
            (datetime.date(2025, 3, 15), "...", 6, [1, 2, 3]), (datetime.date(2025, 3, 15), "...", 5, [1, 2, 3]),
            (datetime.date(2025, 3, 16), "...", 0, [12, 2, 3]), (datetime.date(2025, 3, 20), "...", 5, [4, 12, 30])]
start = datetime.date(2021, 1, 1)
while len(readings) < 4999:
    day = start + datetime.timedelta(days=rng.randrange(6 * 365))
    remark = " ".join(rng.sample(words, rng.randrange(0, 3))) or "..."
    if rng.random() < 0.1:
        rule, most = rng.choice(rules)
        remark += " \u2039%s %d\u203a" % (rule, rng.randrange(1, most + 1))
    readings.append((day, remark, rng.randrange(7), rng.sample(range(1, 37), 3)))
readings.sort(key=lambda r: r[0])
# The reading to reopen: LeNormand, the Ruiter among its cards, kept with
# "Toekomst 30", the last of March 2025 in the file.
kept = (datetime.date(2025, 3, 31), "Nieuwe baan? \u2039Toekomst 30\u203a", 0, [13, 19, 1])
readings.insert(max(i for i, r in enumerate(readings) if r[0] <= kept[0]) + 1, kept)
lines = [line(*r) for r in readings]
found = sum(found(*r) for r in readings)
assert len(lines) == 5000

with open(folder + "/VelomiraLijst.txt", "wb") as f:
    f.write("".join(line + "\r\n" for line in lines).encode("cp1252"))
with open(folder + "/count.txt", "w") as f:
    f.write("%d van 5 000 leggingen\n" % found)

cards, magic = count(13, 19, 1, 30)
assert count(13, 19, 1, 0)[0][3] != cards[3], "the kept number must show in the fourth card"
name = lambda c: "%02d) %s" % (c, lenormand[c - 1])
p = [None] + [name(c) for c in cards]
today = datetime.date.today()
text = ("Mijn LeNormand kaarten voor %d-%d-%d: \r" % (today.day, today.month, today.year)
        + "%s + %s + %s = %s\r" % (p[1], p[2], p[3], p[4])
        + "%s - %s - %s\r%s - %s\r%s\r\rMC = %s\r" % (p[5], p[6], p[7], p[8], p[9], p[10], name(magic)))
with open(folder + "/expected.txt", "wb") as f:
    f.write(text.encode("utf-8"))
EOF
[ -s "$WORKDIR/expected.txt" ] || fail "the generator wrote no list"

start_xvfb
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORKDIR/bus.log" 2>&1 &
BUS_PID=$!
trap 'kill $BUS_PID 2>/dev/null; cleanup' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export XDG_CONFIG_HOME="$WORKDIR/config" # the journal's place from no earlier run
start_program

# Gives the keyboard to the window with this exact title (no window manager here to do it).
focus_window() {
  local id=""
  wait_for sh -c "xdotool search --onlyvisible --name '$1' >/dev/null" && id=$(xdotool search --onlyvisible --name "$1" | head -n 1)
  [ -n "$id" ] || fail "no window '$1'"
  xdotool windowfocus --sync "$id" 2>/dev/null || true
}
# The journal's count caption, as AT-SPI gives it, is the text of file $1 (waits up to 15 s).
count_is() {
  /usr/bin/python3 - "$1" <<'EOF'
import sys
import time

import pyatspi

expected = open(sys.argv[1]).read().strip()


# The count's label, named "Aantal leggingen", its text the description; past
# the table, whose 35 000 cells a walk would visit one by one.
def label(node):
    for child in node:
        if child is None:
            continue
        if child.name == "Aantal leggingen":
            return child
        if child.getRoleName() != "table":
            found = label(child)
            if found is not None:
                return found
    return None


seen = None
end = time.time() + 15
while time.time() < end:
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Velomira36":
            continue
        for window in app:
            if window is None or window.name != "Dagboek":
                continue
            found = label(window)
            if found is not None:
                seen = found.description
                if seen == expected:
                    sys.exit(0)
    time.sleep(0.1)
print("FAIL: the journal says %r, not %r" % (seen, expected), file=sys.stderr)
sys.exit(1)
EOF
}

passed=0
MAIN='^36 Velomirajes vs 18\.0$'
focus_window "$MAIN"
xdotool key alt+d
focus_window '^Dagboek$'
echo '5 000 van 5 000 leggingen' >"$WORKDIR/all.txt"
count_is "$WORKDIR/all.txt" || exit 1
passed=$((passed + 1))

# The search by its label's key, then the period: checked, and both dates typed section by section.
xdotool key alt+z
xdotool type --delay 30 'Ruiter'
xdotool key alt+p alt+v
xdotool type --delay 30 '01032025'
xdotool key alt+t
xdotool type --delay 30 '31032025'
count_is "$WORKDIR/count.txt" || exit 1
passed=$((passed + 1))

# The last of them is the reading kept with "Toekomst 30"; Enter reopens it.
xdotool key Tab Tab Tab # past the last date's year, "Deze maand" and "Dit jaar" to the table
xdotool key ctrl+End Return
focus_window "$MAIN"
xdotool key alt+k
wait_for sh -c "xclip -selection clipboard -o >'$WORKDIR/copied.txt' 2>/dev/null && cmp -s '$WORKDIR/expected.txt' '$WORKDIR/copied.txt'" ||
  fail "the reopened reading differs: $(cat -A "$WORKDIR/copied.txt") instead of $(cat -A "$WORKDIR/expected.txt")"
passed=$((passed + 1))

echo "$passed passed, 0 failed"
