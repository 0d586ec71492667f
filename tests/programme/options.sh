#!/bin/bash
# The command line as typed: for each line, the exit status (never a crash), the stream the answer goes
# to, a line the answer must hold, and nothing on the other stream.
#   options.sh PROGRAM VERSION
set -u
prog=$1 version=$2
. "$(dirname "$0")/common.sh"

# check STATUS STREAM PATTERN ARGS...: STREAM is out or err; PATTERN an extended regular expression
# that some line of that stream matches.
check() {
  local want=$1 stream=$2 pattern=$3
  shift 3
  "$prog" "$@" >"$tmp/out" 2>"$tmp/err"
  local status=$?
  local what="ortalis $*"
  [ "$status" -eq "$want" ] || fail "$what: exit status $status, expected $want"
  grep -qE -- "$pattern" "$tmp/$stream" || fail "$what: no line matches '$pattern' in:
$(cat "$tmp/out" "$tmp/err")"
  local other=err
  [ "$stream" = err ] && other=out
  [ -s "$tmp/$other" ] && fail "$what: unexpected std$other: $(cat "$tmp/$other")"
  return 0
}

v=${version//./\\.}
aide="^Utilisation${nb}: ortalis \[options\]$"
check 0 out "^Ortalis $v$" --version
check 0 out "^Ortalis $v$" -v
check 0 out "$aide" --help
check 0 out "^  --taille LxH +Ouvre une fenêtre" -h
check 2 err "^Option inconnue${nb}: --bidule\.$" --bidule
check 2 err "^Options inconnues${nb}: --bidule, -z\.$" --bidule -z --fenetre
check 2 err "^Pour la liste des options${nb}: ortalis --help$" --bidule
check 2 err "^Taille incorrecte${nb}: «${nb}12x${nb}»${nb}; " --taille 12x
check 2 err "^Taille incorrecte${nb}: «${nb}100000x100000${nb}»" --taille 100000x100000
check 2 err "^Taille incorrecte${nb}: «${nb}-5x-5${nb}»" --taille=-5x-5
check 2 err "^L’option --taille attend une taille" --taille
check 2 err "^L’option --fenetre ne prend pas de valeur\.$" --fenetre=1
check 2 err "^Les options --fenetre et --plein-ecran s’excluent" --fenetre --plein-ecran
check 2 err "^Argument inattendu${nb}: «${nb}cours\.txt${nb}»" cours.txt
# Opening: the first frame painted shows the menu, at the size asked or full screen.
check 0 out "^Ortalis $v${nb}: menu affiché, dans une fenêtre de 1280x1024 pixels\.$" --controle --taille 1280x1024
check 0 out "^Ortalis $v${nb}: menu affiché, dans une fenêtre de 1920x1080 pixels\.$" --controle --taille=1920x1080
check 0 out "^Ortalis $v${nb}: menu affiché, en plein écran de [0-9]+x[0-9]+ pixels\.$" --controle --plein-ecran
# Qt's own options are let through to Qt, values included, and the program opens as asked.
check 0 out "^Ortalis $v${nb}: menu affiché, dans une fenêtre de 1024x768 pixels\.$" \
  -reverse -platform offscreen -qwindowtitle Salle --controle --taille 1024x768

# Qt's -qwindowgeometry resizes the window behind the program's back: the check says so and fails.
check 1 out "dans une fenêtre de 500x500 pixels${nb}; la scène en$" --controle -qwindowgeometry 500x500 --taille 1024x768

# Help, version and errors need no display: answered where no platform could start.
for args in --help --version --bidule; do
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prog" $args >"$tmp/out" 2>&1
  status=$?
  [ "$args" = --bidule ] && want=2 || want=0
  [ "$status" -eq "$want" ] || fail "ortalis $args without a display: exit status $status, expected $want"
done

finish
