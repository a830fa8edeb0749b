#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given number
# of seconds, at most three at a time (the machine is shared), then prints one
# summary line per target: executions, executions a second, coverage at start
# and end, findings. scripts/fuzz.sh [seconds] [target ...]
# Each run starts afresh from the small seeds of its corpus, with inputs kept
# to its longest input below: mutations then land in a file's structure, not
# in its bulk. The large seeds are left to the replay of the test command.
# The findings of the last run (crash, sanitizer report, timeout, leak) are
# kept under build-fuzz/findings/<target>/, its log under build-fuzz/logs/.
# With VOXA_FUZZ_ERROR_LOG=1 the model targets walk with the error log on.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
jobs="${FUZZ_JOBS:-3}"
scripts/setup.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFUZZING=ON >/dev/null

names=()
for source in fuzz/*_fuzz.cpp; do
  name=$(basename "$source" _fuzz.cpp)
  if [ $# -gt 0 ]; then
    wanted=false
    for only in "$@"; do [ "$only" = "$name" ] && wanted=true; done
    $wanted || continue
  fi
  names+=("$name")
done
[ ${#names[@]} -gt 0 ] || { echo "No such fuzz target: $*" >&2; exit 1; }
targets=()
for name in "${names[@]}"; do targets+=("${name}_fuzz"); done
cmake --build build-fuzz -j3 --target "${targets[@]}"

# Targets that go through the programs' files work in a scratch folder: in
# memory where the system has it, so that a file's flush costs nothing.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

# Longest input per target, in bytes: room for a small real file of its format.
max_len() {
  case $1 in
    model_file|model_resource) echo 8192 ;;
    quillet_ini|registry) echo 2048 ;;
    *) echo 4096 ;;
  esac
}

# AddressSanitizer keeps five frames of every allocation's stack instead of
# thirty: the unwinding cost the registry target a fifth of its time. A
# finding replayed by its target in the test build shows them all.
export ASAN_OPTIONS="malloc_context_size=5${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

run() {
  local name=$1 work="build-fuzz/corpus/$1" findings="build-fuzz/findings/$1"
  local limit
  limit=$(max_len "$name")
  rm -rf "$findings" "$work"
  mkdir -p "$work" "$findings" build-fuzz/logs
  find fuzz/corpus/"$name" -maxdepth 1 -type f -size -"$((limit + 1))"c -exec cp {} "$work"/ \;
  # A finding ends the process without its exit handlers: the target's
  # scratch folder is removed here.
  local scratch
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-$name-XXXXXX")
  TMPDIR="$scratch" "build-fuzz/fuzz/${name}_fuzz" -max_total_time="$seconds" -max_len="$limit" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" "$work" \
    >"build-fuzz/logs/$name.log" 2>&1 || true
  rm -rf "$scratch"
}

running=0
for name in "${names[@]}"; do
  run "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

status=0
for name in "${names[@]}"; do
  log="build-fuzz/logs/$name.log"  # may hold bytes of inputs: read as text
  runs=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -ao '[0-9]*$' | tail -1 || true)
  [ -n "$runs" ] || runs=$(grep -ao '^#[0-9]*' "$log" | tail -1 | tr -d '#' || true)
  rate=$(grep -ao 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -ao '[0-9]*$' | tail -1 || true)
  [ -n "$rate" ] || rate=$(( ${runs:-0} / seconds ))
  # Coverage as libFuzzer counts it: edges reached after the seeds, and at the end.
  start=$(grep -ao 'INITED cov: [0-9]*' "$log" | grep -ao '[0-9]*$' | tail -1 || true)
  end=$(grep -ao ' cov: [0-9]*' "$log" | grep -ao '[0-9]*$' | tail -1 || true)
  found=$(find "build-fuzz/findings/$name" -type f | wc -l)
  [ "$found" -eq 0 ] || status=1
  printf '%-16s %12s executions in %ss, %6s executions a second, coverage %5s -> %5s, %d findings\n' \
    "$name" "${runs:-0}" "$seconds" "$rate" "${start:-0}" "${end:-0}" "$found"
done
exit $status
