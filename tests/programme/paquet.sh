#!/bin/bash
# The Debian package made from the plain build: its control fields, dependencies found from the
# shared libraries the program is linked with, what it holds, the unpacked program starting headless
# to its menu, and lintian reporting no error.
#   paquet.sh CPACK BUILD_DIR APP_ID VERSION
set -u
cpack=$1 build=$2 id=$3 version=$4
. "$(dirname "$0")/common.sh"

# Packaging installs the build as it is, into a staging folder of its own (nothing is rebuilt).
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/cpack" >"$tmp/cpack.log" 2>&1 || {
  cat "$tmp/cpack.log" >&2
  fail "cpack failed"
  finish
}
debs=("$tmp"/cpack/ortalis_*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || {
  fail "expected one ortalis_*.deb, found: ${debs[*]}"
  finish
}
deb=${debs[0]}
arch=$(dpkg --print-architecture)
[ "$(basename "$deb")" = "ortalis_${version}_${arch}.deb" ] || fail "package file named $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = ortalis ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
# The dependencies come from the linked libraries: Qt's, the QR encoder's, the C++ runtime's.
depends=$(field Depends)
names=$(echo "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//')
for lib in libqt6core6 libqt6gui6 libqt6svg6 libqrencode4 libstdc++6 libc6; do
  echo "$names" | grep -qxF "$lib" || fail "Depends lacks $lib: $depends"
done

# Unpacked anywhere, it holds the installed tree under /usr, and its program starts to its menu.
root=$tmp/racine
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x failed"
for f in usr/bin/ortalis "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
  "usr/share/icons/hicolor/scalable/apps/$id.svg" "usr/share/icons/hicolor/48x48/apps/$id.png" \
  usr/share/doc/ortalis/copyright usr/share/doc/ortalis/changelog.gz usr/share/man/man1/ortalis.1.gz; do
  [ -f "$root/$f" ] || fail "package lacks /$f"
done
out=$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/ortalis" --controle --taille 1280x1024 2>&1)
echo "$out" | grep -q "menu affiché, dans une fenêtre de 1280x1024 pixels" || fail "unpacked program: $out"

# Lintian: no error (its warnings and remarks are shown, for the record).
lintian --fail-on error --tag-display-limit 0 "$deb" >"$tmp/lintian.log" 2>&1 || {
  cat "$tmp/lintian.log" >&2
  fail "lintian reports errors"
}
cat "$tmp/lintian.log"

finish
