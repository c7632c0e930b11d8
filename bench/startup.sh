#!/usr/bin/env bash
# Start-up benchmark: the time from starting the program to its first window being
# shown, side by side with a minimal Qt window program (bench/startup/), in turns,
# under a private Xvfb display, every run with fresh per-user folders.
#
#   bench/startup.sh [-n RUNS] [-b BUILD_DIR] [-p PROGRAM] [-r]
#
#   -n RUNS       timed runs of each program (default 15), after one untimed run each
#   -b BUILD_DIR  the build folder holding bin/startup_minimal_window and the hook
#                 (default: build beside this script's folder)
#   -p PROGRAM    the program to time (default: BUILD_DIR/bin/quodrel-studio); any
#                 Qt program can be given, e.g. another build's quodrel-studio
#   -r            run Xvfb and both programs at real-time priority (chrt -f; needs
#                 root), so that other work on a busy machine disturbs the figures less
#
# "Shown" is detected the same way for both programs, without changing either: the
# Qt generic plugin quit_on_shown (bench/startup/quit_on_shown.cpp), loaded through
# QT_QPA_GENERIC_PLUGINS, ends the process once the first top-level window has been
# exposed, painted and received by the display. The time of a run is the process's
# whole life, from before it is started until it has ended.
#
# Needs Xvfb (Debian package xvfb, installed by scripts/setup.sh).
set -euo pipefail
export LC_ALL=C

here="$(cd "$(dirname "$0")/.." && pwd)"
runs=15
build="$here/build"
program=""
realtime=0
while getopts "n:b:p:rh" opt; do
  case "$opt" in
    n) runs="$OPTARG" ;;
    b) build="$OPTARG" ;;
    p) program="$OPTARG" ;;
    r) realtime=1 ;;
    *) sed -n '2,15p' "$0"; exit 2 ;;
  esac
done
if [ "$realtime" = 1 ] && [ -z "${STARTUP_SH_REALTIME:-}" ]; then
  STARTUP_SH_REALTIME=1 exec chrt -f 10 "$0" "$@"
fi
build="$(cd "$build" && pwd)"
program="${program:-$build/bin/quodrel-studio}"
minimal="$build/bin/startup_minimal_window"
plugins="$build/bench_plugins"

for f in "$program" "$minimal"; do
  [ -x "$f" ] || { echo "startup.sh: $f is missing (build the project first)" >&2; exit 1; }
done
[ -f "$plugins/generic/libquit_on_shown.so" ] || { echo "startup.sh: the quit_on_shown hook is missing in $plugins" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "startup.sh: Xvfb is not installed (Debian package xvfb)" >&2; exit 1; }
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "startup.sh: -n needs a positive number" >&2; exit 2; }

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and writes it to a pipe.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=""
read -r -t 10 -u "$displayfd" display || { echo "startup.sh: Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
exec {displayfd}>&-

# One run: fresh per-user folders, the hook, the display; prints the seconds.
run_once() {
  local home="$work/run"
  rm -rf "$home"
  mkdir -p "$home/config" "$home/data" "$home/cache" "$home/state" "$home/runtime"
  chmod 700 "$home/runtime"
  local start end status=0
  start=$EPOCHREALTIME
  env DISPLAY=":$display" QT_QPA_PLATFORM=xcb \
    QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=quit_on_shown \
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
    XDG_STATE_HOME="$home/state" XDG_RUNTIME_DIR="$home/runtime" \
    timeout 60 "$1" >"$work/out.log" 2>&1 || status=$?
  end=$EPOCHREALTIME
  if [ "$status" -ne 0 ]; then
    echo "startup.sh: $1 ended with status $status before its window was shown:" >&2
    tail -5 "$work/out.log" >&2
    exit 1
  fi
  awk -v s="$start" -v e="$end" 'BEGIN {printf "%.6f\n", e - s}'
}

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

echo "display :$display, $runs runs each, in turns (one untimed run each first)$([ "$realtime" = 1 ] && echo ", real-time priority")"
echo "program: $program"
echo "minimal: $minimal"
run_once "$minimal" >/dev/null
run_once "$program" >/dev/null
: >"$work/times"
for ((i = 1; i <= runs; i++)); do
  m=$(run_once "$minimal")
  p=$(run_once "$program")
  printf '%s %s\n' "$m" "$p" >>"$work/times"
  awk -v i="$i" -v m="$m" -v p="$p" 'BEGIN {printf "run %2d  minimal %.3f s  program %.3f s  ratio %.2f\n", i, m, p, p / m}'
done

m_med=$(awk '{print $1}' "$work/times" | median)
p_med=$(awk '{print $2}' "$work/times" | median)
r_med=$(awk '{printf "%.6f\n", $2 / $1}' "$work/times" | median)
awk -v m="$m_med" -v p="$p_med" -v r="$r_med" \
  'BEGIN {printf "median  minimal %.3f s  program %.3f s  ratio of medians %.2f  median of run ratios %.2f\n", m, p, p / m, r}'
