#!/usr/bin/env bash
# Benchmarks zhjegy against the floor (bench/floor.c: read the lines, write
# one line per student with one write call each), the same floor through C++
# file streams (bench/floor_streams.cpp), and a peer (bench/peer.awk, the
# same job as zhjegy in awk with a flush per line) on generated classes; and
# the checker, zhjegy-ellenor, which checks the class and then runs zhjegy
# on it, against zhjegy alone.
#
# Usage: bench/run.sh [SIZES...]      default sizes: 10000 100000 1000000
# Environment: BENCH_RUNS (runs per program and size, default 7),
#              AWK (the awk for the peer, default mawk or awk).
#
# Prints, per size, the median wall time of each program, zhjegy's ratios to
# both floors, its speed-up over the peer, its peak memory, and the
# checker's time and peak memory and its ratio to zhjegy alone.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${BENCH_RUNS:-7}"
sizes=("$@")
((${#sizes[@]})) || sizes=(10000 100000 1000000)
awk_bin="${AWK:-$(command -v mawk || command -v awk)}"
time_bin=/usr/bin/time
for tool in cmake cc c++ python3 "$awk_bin" "$time_bin"; do
  command -v "$tool" >/dev/null || {
    echo "bench: $tool is missing (apt-get install cmake gcc g++ python3 mawk time)" >&2
    exit 1
  }
done

work="$(mktemp -d "${TMPDIR:-/tmp}/zhjegy-bench.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# Release build of the program alone, and the floor.
cmake -S "$root" -B "$root/build/bench" -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build/bench" --target zhjegy zhjegy-ellenor >/dev/null
zhjegy="$root/build/bench/bin/zhjegy"
checker="$root/build/bench/bin/zhjegy-ellenor"
cc -O2 -o "$work/floor" "$root/bench/floor.c"
# Both floors link the C and C++ libraries dynamically, as zhjegy does.
c++ -O2 -o "$work/floor_streams" "$root/bench/floor_streams.cpp"

programs=(zhjegy floor floor_streams peer checker)
command_of() {
  case "$1" in
    zhjegy) echo "$zhjegy" ;;
    floor) echo "$work/floor" ;;
    floor_streams) echo "$work/floor_streams" ;;
    peer) echo "$awk_bin -f $root/bench/peer.awk t1.txt" ;;
    checker) echo "sh $root/bench/checker.sh $checker" ;;
  esac
}

# Runs program $1 in directory $2; appends wall seconds to $2/$1.wall and
# peak resident KiB to $2/$1.rss.
run_once() {
  local prog="$1" dir="$2" start end
  start=$EPOCHREALTIME
  # shellcheck disable=SC2046
  (cd "$dir/$prog" && "$time_bin" -f %M -o "$dir/$prog.rss.last" \
    $(command_of "$prog") >/dev/null)
  end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.6f\n", e - s }' \
    >>"$dir/$prog.wall"
  cat "$dir/$prog.rss.last" >>"$dir/$prog.rss"
}

median() { sort -g "$1" | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

printf '%-9s %10s %10s %10s %10s %8s %8s %8s %8s %10s %8s %8s\n' students \
  "zhjegy ms" "floor ms" "f.strm ms" "peer ms" "z/floor" "z/f.strm" "peer/z" \
  "z KiB" "check ms" "check/z" "c KiB"
for n in "${sizes[@]}"; do
  dir="$work/$n"
  mkdir -p "$dir"
  python3 "$root/bench/gen_class.py" "$n" "$dir/t1.txt"
  for prog in "${programs[@]}"; do
    mkdir -p "$dir/$prog"
    cp "$dir/t1.txt" "$dir/$prog/t1.txt"
  done
  # One warm-up round, then the measured rounds, the programs taking turns.
  for prog in "${programs[@]}"; do
    (cd "$dir/$prog" && $(command_of "$prog") >/dev/null)
  done
  for other in peer checker; do
    cmp -s "$dir/zhjegy/Eredmeny.txt" "$dir/$other/Eredmeny.txt" || {
      echo "bench: zhjegy and the $other disagree on $n students" >&2
      exit 1
    }
  done
  for ((r = 0; r < runs; r++)); do
    for prog in "${programs[@]}"; do run_once "$prog" "$dir"; done
  done
  z=$(median "$dir/zhjegy.wall")
  f=$(median "$dir/floor.wall")
  fs=$(median "$dir/floor_streams.wall")
  p=$(median "$dir/peer.wall")
  c=$(median "$dir/checker.wall")
  rss=$(sort -n "$dir/zhjegy.rss" | tail -1)
  crss=$(sort -n "$dir/checker.rss" | tail -1)
  awk -v n="$n" -v z="$z" -v f="$f" -v fs="$fs" -v p="$p" -v rss="$rss" \
    -v c="$c" -v crss="$crss" '
    BEGIN {
      printf "%-9s %10.1f %10.1f %10.1f %10.1f %8.2f %8.2f %8.2f %8d %10.1f %8.2f %8d\n",
        n, z * 1000, f * 1000, fs * 1000, p * 1000, z / f, z / fs, p / z, rss,
        c * 1000, c / z, crss
    }'
done
echo "($runs runs per program and size, medians of wall time; peak memory is the largest of the runs;"
echo " the checker's figures are its own and zhjegy's, which it runs and waits for)"
