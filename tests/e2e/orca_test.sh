#!/usr/bin/env bash
# What the Orca screen reader says on the first round of Tab through the main
# window: every tab stop by a name of its own. Orca runs on the test's private
# D-Bus session and writes what it speaks to its debug log, no speech needed.
if [ -z "${VELOMIRA_PRIVATE_BUS:-}" ]; then
  VELOMIRA_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'fd limit' >&2)
fi
source "$(dirname "$0")/lib.sh"
command -v orca >/dev/null || fail "orca is not installed"
[ -x /usr/libexec/at-spi-bus-launcher ] || fail "at-spi2-core is not installed"

start_xvfb
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORKDIR/bus.log" 2>&1 &
BUS_PID=$!
# Orca's settings stay in the temporary folder, in memory.
export HOME="$WORKDIR" XDG_CONFIG_HOME="$WORKDIR/config" XDG_DATA_HOME="$WORKDIR/data" GSETTINGS_BACKEND=memory
export XDG_RUNTIME_DIR="$WORKDIR/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
orca --debug-file="$WORKDIR/orca.log" >"$WORKDIR/orca.out" 2>&1 &
ORCA_PID=$!
trap 'kill $ORCA_PID $BUS_PID 2>/dev/null; cp "$WORKDIR/orca.out" "$WORKDIR/orca.log" /tmp/wt23-orcadbg/ 2>/dev/null; cleanup' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
SPOKEN="$WORKDIR/spoken.txt"
spoken() {
  grep -a -o "SPEECH OUTPUT: '.*'" "$WORKDIR/orca.log" 2>/dev/null | sed "s/^SPEECH OUTPUT: '//; s/'\$//" >"$SPOKEN"
}
WAIT_TRIES=600 wait_for sh -c "grep -aq 'SPEECH OUTPUT' '$WORKDIR/orca.log' 2>/dev/null" ||
  fail "Orca did not start: $(tail -n 5 "$WORKDIR/orca.out"; tail -n 5 "$WORKDIR/orca.log")"
start_program
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
WAIT_TRIES=100 wait_for sh -c "grep -aq \"SPEECH OUTPUT: 'Kaart 1 editable combo box\" '$WORKDIR/orca.log'" ||
  { spoken; fail "the first card box was not announced: $(tail -5 "$SPOKEN")"; }
round_start=$(grep -ac 'SPEECH OUTPUT' "$WORKDIR/orca.log")

# One Tab for each tab stop, each once Orca has said the one before; back at the first.
for said in 'Kaart 2 editable combo box' 'Kaart 3 editable combo box' 'Kaartspel editable combo box' \
  'Bloesemgetal panel' 'Open Lijst push button' 'Bewaren push button' 'Rnd.Trefwoord push button' \
  'Sluit push button' 'Afbeelding push button' '6-Kaart check box' 'Kaart 1 editable combo box'; do
  xdotool key Tab
  WAIT_TRIES=100 wait_for sh -c "tail -n +$((round_start + 1)) '$WORKDIR/orca.log' | grep -a 'SPEECH OUTPUT' |
    grep -aq \"'$said\"" || { spoken; fail "Orca did not say '$said' after Tab: $(tail -n 8 "$SPOKEN")"; }
done
spoken
tail -n +"$((round_start + 1))" "$SPOKEN" >"$WORKDIR/round.txt"
# A box that takes the focus has its text selected as any entry field; Orca says
# that as part of the box, not as a change of its own.
! grep -aq 'unselected' "$WORKDIR/round.txt" || fail "Orca tells of selections in the round: $(cat "$WORKDIR/round.txt")"
echo "1 passed, 0 failed"
