#!/bin/sh
# Start-up time, side by side on an X server of its own: the program from launch to its first frame of
# the menu (its start-up check, `--controle`), and a bare Qt window drawing one line of text to its first
# frame (build/bench/BareWindow), run in turn RUNS times each. Prints each run's wall time and peak
# memory, min / median / max of both, and the ratio of the medians (the figure to read: this machine is
# shared and noisy, the two are measured under the same load). Then the program's CPU at rest on the
# menu, over REST seconds.
# Usage: bench/startup.sh BUILD_DIR [WIDTHxHEIGHT] [RUNS] [REST]
set -eu
build=${1:?build directory}
size=${2:-1920x1080}
runs=${3:-7}
rest=${4:-5}
for program in "$build/ortalis" "$build/bench/BareWindow"; do
    [ -x "$program" ] || { echo "missing $program (build the targets ortalis and BareWindow)" >&2; exit 2; }
done
display=:$(( 150 + $$ % 50 ))
Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
server=$!
program=""
trap 'kill "$server" 2>/dev/null || true; [ -z "$program" ] || kill "$program" 2>/dev/null || true' EXIT
sleep 1

# One run of a command: "milliseconds peak-kB".
run() {
    start=$(date +%s%N)
    mem=$(DISPLAY=$display /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1)
    echo "$(( ($(date +%s%N) - start) / 1000000 )) $mem"
}
summary() { # label, then the times
    label=$1
    shift
    echo "$@" | tr ' ' '\n' | grep . | sort -n |
        awk -v l="$label" '{ v[NR] = $1 } END { printf "%s: min %d ms, median %d ms, max %d ms\n", l, v[1], v[int((NR + 1) / 2)], v[NR] }'
}
median() {
    echo "$@" | tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

menu=""
bare=""
i=0
while [ "$i" -le "$runs" ]; do
    m=$(run "$build/ortalis" --controle --taille "$size")
    b=$(run "$build/bench/BareWindow" "$size")
    # The first pair warms the caches and is not counted.
    if [ "$i" -gt 0 ]; then
        echo "run $i: menu ${m% *} ms (peak ${m#* } kB), bare window ${b% *} ms (peak ${b#* } kB)"
        menu="$menu ${m% *}"
        bare="$bare ${b% *}"
    fi
    i=$(( i + 1 ))
done
summary "menu with content" $menu
summary "bare Qt window   " $bare
awk -v m="$(median $menu)" -v b="$(median $bare)" 'BEGIN { printf "ratio of the medians: %.2f (menu / bare window)\n", m / b }'

# At rest: the CPU time the program spends on the menu with nothing happening.
DISPLAY=$display "$build/ortalis" --taille "$size" >/dev/null 2>&1 &
program=$!
sleep 2
ticks() { awk '{ print $14 + $15 }' "/proc/$program/stat"; }
t0=$(ticks)
sleep "$rest"
t1=$(ticks)
awk -v d="$(( t1 - t0 ))" -v hz="$(getconf CLK_TCK)" -v s="$rest" \
    'BEGIN { printf "at rest on the menu: %.1f %% CPU over %d s\n", 100 * d / hz / s, s }'
