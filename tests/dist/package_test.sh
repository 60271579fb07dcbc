#!/usr/bin/env bash
# Builds the Debian package with CPack into a temporary folder and checks its
# name, its control fields and its contents as dpkg-deb reports them, its
# changelog, and what lintian says of it.
set -euo pipefail

BUILD=${1:?usage: $0 BUILD-DIR VERSION RELEASE-DATE}
VERSION=${2:?usage: $0 BUILD-DIR VERSION RELEASE-DATE}
RELEASE_DATE=${3:?usage: $0 BUILD-DIR VERSION RELEASE-DATE}
source "$(dirname "$0")/expected_files.sh"
source "$(dirname "$0")/checks.sh"

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$TMP/out" >"$TMP/cpack.log" 2>&1 \
  || { cat "$TMP/cpack.log"; exit 1; }
DEB="$TMP/out/velomira36_${VERSION}_$(dpkg --print-architecture).deb"
[ -f "$DEB" ] || { ls "$TMP/out"; echo "FAIL: no $DEB" >&2; exit 1; }

field() { dpkg-deb -f "$DEB" "$1"; }
[ "$(field Package)" = velomira36 ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$VERSION" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
# A synopsis line, then a body whose lines dpkg indents by exactly one blank.
description=$(field Description)
[ "$(sed -n 1p <<<"$description")" = "layouts with fortune-telling cards, in Dutch" ] \
  || fail "Description synopsis: $(sed -n 1p <<<"$description")"
[ "$(sed -n '2,$p' <<<"$description" | grep -c '^ [^ ]')" -ge 3 ] || fail "Description body: $description"
sed -n '2,$p' <<<"$description" | grep -E '^  |^ layouts with' && fail "Description body is indented twice or repeats the synopsis"

# Depends: the libraries found in the binary by dpkg-shlibdeps, the fonts the windows ask for, Qt's Dutch texts
# and the image plugins for own pictures.
depends=$(field Depends)
echo "Depends: $depends"
sed 's/, /\n/g; s/ ([^)]*)//g' <<<"$depends" >"$TMP/depends"
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libturbojpeg0 \
               fonts-liberation fonts-wine fonts-dejavu-core qt6-translations-l10n qt6-image-formats-plugins \
               libqt6charts6 libqt6svg6; do
  grep -qxF "$package" "$TMP/depends" || fail "Depends lacks $package"
done

# Contents: exactly the installed files, under /usr, owned by root, programs executable.
dpkg-deb -c "$DEB" >"$TMP/contents"
awk '$1 ~ /^-/ { sub("^\\./usr/", "", $6); print $6 }' "$TMP/contents" | LC_ALL=C sort >"$TMP/files"
expected_files >"$TMP/expected"
diff -u "$TMP/expected" "$TMP/files" || fail "package contents differ from the expected list"
awk '$1 ~ /^-/ && $2 != "root/root" { print }' "$TMP/contents" | grep . && fail "files not owned by root"
for program in ./usr/bin/velomira36 ./usr/libexec/velomira36/start-in-home; do
  mode=$(awk -v f="$program" '$6 == f { print $1 }' "$TMP/contents")
  [ "$mode" = "-rwxr-xr-x" ] || fail "$program has mode '$mode'"
done

# The paths written at install time must be the package's, not the build machine's.
dpkg-deb -x "$DEB" "$TMP/root"
DESKTOP="$TMP/root/usr/share/applications/example.velomira36.velomira36.desktop"
grep -qx 'Exec=/usr/libexec/velomira36/start-in-home' "$DESKTOP" || fail "Exec line: $(grep '^Exec' "$DESKTOP")"
grep -qx 'exec "/usr/bin/velomira36" "\$@"' "$TMP/root/usr/libexec/velomira36/start-in-home" \
  || fail "the launcher does not start /usr/bin/velomira36"
desktop-file-validate "$DESKTOP" || fail "desktop-file-validate on the packaged entry"
file "$TMP/root/usr/bin/velomira36" | grep -q ', stripped' || fail "the packaged program is not stripped"

# The changelog's newest entry is this version, released on the day the program names.
zcat "$TMP/root/usr/share/doc/velomira36/changelog.gz" >"$TMP/changelog"
[ "$(dpkg-parsechangelog -l "$TMP/changelog" -S Version)" = "$VERSION" ] \
  || fail "the changelog's newest entry is not $VERSION"
[ "$(date -u -d "$(dpkg-parsechangelog -l "$TMP/changelog" -S Date)" +%F)" = "$RELEASE_DATE" ] \
  || fail "the changelog dates $VERSION $(dpkg-parsechangelog -l "$TMP/changelog" -S Date), not $RELEASE_DATE"

# Lintian as Debian 12 ships it: no error or warning, and of its notes none about the hardening
# flags or the sections a stripped program should not keep.
lintian --fail-on none --display-info --tag-display-limit 0 "$DEB" >"$TMP/lintian" 2>"$TMP/lintian.err" \
  || { cat "$TMP/lintian" "$TMP/lintian.err"; fail "lintian did not run"; }
cat "$TMP/lintian"
grep -E '^[EW]: ' "$TMP/lintian" && fail "lintian reports errors or warnings"
grep -E '^I: [^ ]+: (hardening-|binary-has-unneeded-section)' "$TMP/lintian" && fail "lintian: the program is not hardened or not stripped as Debian strips"

checks_done "package $(basename "$DEB")"
