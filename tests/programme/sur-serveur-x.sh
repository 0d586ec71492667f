#!/bin/sh
# Runs a command on a private Xvfb. The server picks a free display itself (-displayfd), so two
# servers started at once on one machine never race for the same display number.
# The command finds no session bus, as on a desktop session that has none: otherwise libdbus
# autolaunches one by forking from the program's threads, and under AddressSanitizer the child can
# block in the sanitizer's allocator, whose lock another thread held at the fork, before it execs.
# Usage: sur-serveur-x.sh WIDTHxHEIGHT command [args…]
set -eu
taille=$1
shift
tmp=$(mktemp -d)
trap 'kill "${serveur:-}" 2>/dev/null || true; wait "${serveur:-}" 2>/dev/null || true; rm -rf "$tmp"' EXIT
mkfifo "$tmp/numero"
Xvfb -displayfd 3 -screen 0 "${taille}x24" -nolisten tcp 3>"$tmp/numero" 2>"$tmp/xvfb.log" &
serveur=$!
# The server writes its display number once it accepts clients.
if ! read -r numero <"$tmp/numero" || [ -z "$numero" ]; then
  echo "Xvfb did not start:" >&2
  cat "$tmp/xvfb.log" >&2
  exit 1
fi
mkdir -m 700 "$tmp/runtime"
DISPLAY=":$numero" XDG_RUNTIME_DIR="$tmp/runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/runtime/no-bus" "$@"
