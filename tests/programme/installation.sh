#!/bin/bash
# `cmake --install` into a temporary prefix: exactly the expected files, the desktop entry and the
# AppStream metadata valid and agreeing with each other and with the program, the icon at each size,
# and the installed program starting to its menu.
#   installation.sh CMAKE BUILD_DIR APP_ID VERSION "ICON_SIZES" CAPTURES_DIR
set -u
cmake=$1 build=$2 id=$3 version=$4 sizes=$5 captures=$6
. "$(dirname "$0")/common.sh"

prefix=$tmp/usr
"$cmake" --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || {
  cat "$tmp/install.log" >&2
  fail "cmake --install failed"
  finish
}

# The tree, file by file.
{
  echo bin/ortalis
  echo "share/applications/$id.desktop"
  echo "share/metainfo/$id.metainfo.xml"
  echo "share/icons/hicolor/scalable/apps/$id.svg"
  for s in $sizes; do echo "share/icons/hicolor/${s}x${s}/apps/$id.png"; done
  echo share/man/man1/ortalis.1.gz
  echo share/doc/ortalis/copyright
  echo share/doc/ortalis/changelog.gz
} | sort >"$tmp/expected"
(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$tmp/installed"
diff -u "$tmp/expected" "$tmp/installed" >&2 || fail "installed files differ from the expected ones"
[ -x "$prefix/bin/ortalis" ] || fail "bin/ortalis is not executable"

# The desktop entry and the metadata pass their validators without a remark.
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate has remarks: $out"
out=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) || fail "appstreamcli validate: $out"

# One application id everywhere, the entry starting the installed program, the metadata's latest
# release being the program's version, French texts.
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Icon)" = "$id" ] || fail "desktop entry's icon is '$(entry Icon)', not $id"
[ -x "$prefix/bin/$(entry Exec)" ] || fail "desktop entry starts '$(entry Exec)', which is not installed"
[ "$(entry StartupWMClass)" = Ortalis ] || fail "desktop entry's window class is '$(entry StartupWMClass)'"
grep -qx 'Categories=Education;Math;' "$desktop" || fail "desktop entry's categories: $(entry Categories)"
grep -q '^Keywords=.*trigonométrie;' "$desktop" || fail "desktop entry's keywords: $(entry Keywords)"
grep -q "^Comment=La trigonométrie dans le triangle rectangle${nb}: " "$desktop" || fail "desktop entry's comment: $(entry Comment)"
grep -q "<id>$id</id>" "$metainfo" || fail "metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo launches no $id.desktop"
grep -q "<icon type=\"stock\">$id</icon>" "$metainfo" || fail "metainfo's icon is not $id"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || fail "metainfo's licence"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "metainfo has no content rating"
grep -q '<summary>La trigonométrie dans le triangle rectangle' "$metainfo" || fail "metainfo's summary is not the French one"
latest=$(grep -m1 -o '<release version="[^"]*"' "$metainfo" | sed 's/.*"\(.*\)"/\1/')
[ "$latest" = "$version" ] || fail "metainfo's latest release is $latest, the program is $version"
[ "$("$prefix/bin/ortalis" --version | head -n1)" = "Ortalis $version" ] || fail "installed program's version"
# Each screenshot the metadata gives is one kept in the sources, at the size it declares.
shots=$(grep -o '<image type="source" width="[0-9]*" height="[0-9]*">[^<]*' "$metainfo" |
  sed 's/.*width="\([0-9]*\)" height="\([0-9]*\)">.*\/\(.*\)/\3 \1x\2/')
[ "$(echo "$shots" | wc -l)" -ge 3 ] || fail "metainfo has fewer than 3 screenshots: $shots"
while read -r name size; do
  got=$(identify -format '%wx%h' "$captures/$name" 2>&1)
  [ "$got" = "$size" ] || fail "screenshot $name: $got, the metainfo says $size"
done <<<"$shots"

# The icon: each PNG at its size, with a transparent corner (the rounded tile), from the SVG.
for s in $sizes; do
  png=$prefix/share/icons/hicolor/${s}x${s}/apps/$id.png
  got=$(identify -format '%wx%h %[channels]' "$png" 2>&1)
  [ "$got" = "${s}x${s} srgba" ] || fail "$png: $got, expected ${s}x${s} srgba"
  corner=$(convert "$png" -format '%[fx:int(255*p{0,0}.a)]' info: 2>&1)
  [ "$corner" = 0 ] || fail "$png: corner alpha $corner, expected 0"
done
grep -q '<svg ' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"

# The installed program starts, headless, to its menu.
out=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/ortalis" --controle --taille 1024x768 2>&1)
echo "$out" | grep -q "menu affiché, dans une fenêtre de 1024x768 pixels" || fail "installed program: $out"

finish
