# Every file an install puts under its prefix, sorted; shared by the install and package tests.
expected_files() {
  local size
  {
    echo bin/velomira36
    echo libexec/velomira36/start-in-home
    echo share/applications/example.velomira36.velomira36.desktop
    echo share/doc/velomira36/changelog.gz
    echo share/doc/velomira36/copyright
    for size in 16 24 32 48 64 128 256; do
      echo "share/icons/hicolor/${size}x${size}/apps/velomira36.png"
    done
    echo share/icons/hicolor/scalable/apps/velomira36.svg
    echo share/lintian/overrides/velomira36
    echo share/man/man1/velomira36.1.gz
    echo share/metainfo/example.velomira36.velomira36.metainfo.xml
  } | LC_ALL=C sort
}
