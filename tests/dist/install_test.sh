#!/usr/bin/env bash
# Installs into a temporary prefix and checks the tree as a desktop would see it:
# the file list, the validators, the icon sizes, and that the menu entry starts
# the installed program in the home folder.
set -euo pipefail

CMAKE=${1:?usage: $0 CMAKE BUILD-DIR}
BUILD=${2:?usage: $0 CMAKE BUILD-DIR}
source "$(dirname "$0")/expected_files.sh"
source "$(dirname "$0")/checks.sh"

TMP=$(mktemp -d)
APP_PID=""
cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$TMP"
}
trap cleanup EXIT

PREFIX="$TMP/prefix"
"$CMAKE" --install "$BUILD" --prefix "$PREFIX" >"$TMP/install.log" || { cat "$TMP/install.log"; exit 1; }

# The file list, exactly: nothing missing, nothing stray.
(cd "$PREFIX" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort) >"$TMP/installed"
expected_files >"$TMP/expected"
diff -u "$TMP/expected" "$TMP/installed" || fail "installed files differ from the expected list"

DESKTOP="$PREFIX/share/applications/example.velomira36.velomira36.desktop"
METAINFO="$PREFIX/share/metainfo/example.velomira36.velomira36.metainfo.xml"

desktop-file-validate "$DESKTOP" || fail "desktop-file-validate"
appstreamcli validate --no-net "$METAINFO" || fail "appstreamcli validate"
# The tree as a whole: the launchable desktop entry and the icon must be found from the metadata.
appstreamcli validate-tree --no-net "$PREFIX" || fail "appstreamcli validate-tree"

for dir in "$PREFIX"/share/icons/hicolor/*x*/apps; do
  size=$(basename "$(dirname "$dir")")
  actual=$(identify -format '%wx%h' "$dir/velomira36.png")
  [ "$actual" = "$size" ] || fail "icon in $size is $actual"
done
grep -q '<svg[^>]*viewBox="0 0 256 256"' "$PREFIX/share/icons/hicolor/scalable/apps/velomira36.svg" \
  || fail "the scalable icon is not a square SVG"

key() { sed -n "s/^$1=//p" "$DESKTOP"; }
[ "$(key Icon)" = velomira36 ] || fail "Icon=$(key Icon)"
EXEC=$(key Exec)
[ "$EXEC" = "$PREFIX/libexec/velomira36/start-in-home" ] || fail "Exec=$EXEC is not the installed launcher"
[ "$(key TryExec)" = "$EXEC" ] || fail "TryExec=$(key TryExec)"
[ -x "$EXEC" ] || fail "the launcher $EXEC is not executable"
for k in 'GenericName\[nl\]' 'Comment\[nl\]' 'Keywords\[nl\]'; do
  [ -n "$(key "$k")" ] || fail "no $k in the desktop entry"
done

grep -q '<launchable type="desktop-id">example.velomira36.velomira36.desktop</launchable>' "$METAINFO" \
  || fail "the metadata does not launch the installed desktop entry"
grep -q '<release version="[^"]*" date="[0-9-]*"' "$METAINFO" || fail "no dated release in the metadata"
grep -q '<summary xml:lang="nl">' "$METAINFO" || fail "no Dutch summary in the metadata"

# `man velomira36` finds the page through the program's folder on PATH, as for ~/.local/bin.
page=$(env -u MANPATH PATH="$PREFIX/bin:/usr/bin:/bin" man -w velomira36 2>&1) || true
[ "$page" = "$PREFIX/share/man/man1/velomira36.1.gz" ] || fail "man -w velomira36 gives: $page"

# Started as the menu starts it, from another folder: the installed program runs in $HOME.
HOMEDIR="$TMP/home with blank"
mkdir -p "$HOMEDIR"
# Left by a write killed long ago: a started program sweeps it away once its
# window has shown and its start has settled, which is how the start is seen.
STALE="$HOMEDIR/.VelomiraLijst.txt.velomira-Ab12Cd"
touch -d '2 minutes ago' "$STALE"
(cd / && HOME="$HOMEDIR" QT_QPA_PLATFORM=offscreen exec "$EXEC") >"$TMP/program.log" 2>&1 &
APP_PID=$!
started=""
for _ in $(seq 100); do
  if [ "$(readlink "/proc/$APP_PID/exe" 2>/dev/null)" = "$PREFIX/bin/velomira36" ]; then
    started=yes
    break
  fi
  kill -0 "$APP_PID" 2>/dev/null || break
  sleep 0.1
done
if [ -n "$started" ]; then
  cwd=$(readlink "/proc/$APP_PID/cwd")
  [ "$cwd" = "$HOMEDIR" ] || fail "the program runs in $cwd, not in the home folder"
  # Not ended, nor ended and not yet reaped (a zombie still takes kill -0).
  running() {
    local state
    state=$(sed 's/.*) //; s/ .*//' "/proc/$APP_PID/stat" 2>/dev/null) && [ -n "$state" ] && [ "$state" != Z ]
  }
  for _ in $(seq 300); do
    [ -e "$STALE" ] && running || break
    sleep 0.1
  done
  if ! running; then
    fail "the installed program ended at start: $(cat "$TMP/program.log")"
  elif [ -e "$STALE" ]; then
    fail "the installed program did not get past its start: $(cat "$TMP/program.log")"
  fi
else
  fail "the launcher did not start the installed program: $(cat "$TMP/program.log")"
fi

checks_done "install into a prefix"
