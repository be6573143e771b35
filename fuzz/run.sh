#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzz target for a while (default 60 s each) on its seed
# corpus; a crash leaves its input as build-fuzz/out/<target>/crash-* and fails the script.
#   fuzz/run.sh [seconds]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
cd "$root"
"$root/scripts/install-deps" fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(( $(nproc) < 6 ? $(nproc) : 6 ))"
status=0
for bin in build-fuzz/bin/fuzz_*; do
    name=$(basename "$bin" | sed 's/^fuzz_//')
    corpus="$root/fuzz/corpus/$name"
    work="$root/build-fuzz/out/$name"
    mkdir -p "$work/corpus" "$corpus"
    echo "== $name: ${seconds}s"
    if ! "$bin" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=10 \
        -artifact_prefix="$work/" -print_final_stats=1 "$work/corpus" "$corpus" \
        >"$work/log.txt" 2>&1; then
        echo "$name: FAILED, see $work/log.txt"
        status=1
    fi
    grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE" "$work/log.txt" | tail -2 || true
done
exit $status
