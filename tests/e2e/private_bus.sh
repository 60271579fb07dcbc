# shellcheck shell=bash
# Sourced before lib.sh by the tests that meet the program through AT-SPI: the
# script runs again on a private D-Bus session, so its accessibility bus is
# its own; need_atspi (after lib.sh) stops when the tools for that are missing.
if [ -z "${VELOMIRA_PRIVATE_BUS:-}" ]; then
  VELOMIRA_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'fd limit' >&2)
fi

need_atspi() {
  [ -x /usr/libexec/at-spi-bus-launcher ] || fail "at-spi2-core is not installed"
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed"
}
