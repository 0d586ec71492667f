#!/bin/sh
# Start-up time: the program from launch to its first frame of the menu (its start-up check), on an X
# server of its own, RUNS times; prints each run's wall time and peak memory, then min / median / max.
# Usage: bench/startup.sh BUILD_DIR [WIDTHxHEIGHT] [RUNS]
set -eu
build=${1:?build directory}
size=${2:-1920x1080}
runs=${3:-7}
display=:$(( 150 + $$ % 50 ))
Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
sleep 1
times=""
i=0
while [ "$i" -le "$runs" ]; do
    start=$(date +%s%N)
    mem=$(DISPLAY=$display /usr/bin/time -f %M "$build/ortalis" --controle --taille "$size" 2>&1 >/dev/null | tail -n 1)
    ms=$(( ($(date +%s%N) - start) / 1000000 ))
    # The first run warms the caches and is not counted.
    if [ "$i" -gt 0 ]; then
        echo "run $i: ${ms} ms, peak ${mem} kB"
        times="$times $ms"
    fi
    i=$(( i + 1 ))
done
echo "$times" | tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { printf "start-up: min %d ms, median %d ms, max %d ms\n", v[1], v[int((NR + 1) / 2)], v[NR] }'
