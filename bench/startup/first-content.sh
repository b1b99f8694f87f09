#!/usr/bin/env bash
# Process start to the first frame with today's tasks, from outside, on a private Xvfb: each run
# in a fresh home with the given day file (none: the starter tasks). Prints the medians.
# usage: bench/startup/first-content.sh WENDLE_BINARY [DAYFILE|-] [RUNS]
set -euo pipefail
app=$1; dayfile=${2:--}; runs=${3:-9}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d /tmp/first-content.XXXXXX)
tool=$work/first_content
gcc -O2 -o "$tool" "$here/first_content.c" -lX11
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/dpy" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/dpy" ] && break; sleep 0.05; done
display=:$(head -1 "$work/dpy")
for ((i = 0; i <= runs; i++)); do
  home=$work/home$i; mkdir -p "$home/.config" "$home/.local/share/Wendle" "$home/.cache"
  mkdir -m 700 "$home/run"
  [ "$dayfile" != - ] && cp "$dayfile" "$home/.local/share/Wendle/today.json"
  cat "$app" "${dayfile/#-//dev/null}" >/dev/null
  line=$(env -i PATH=/usr/bin:/bin DISPLAY="$display" LANG=C.UTF-8 HOME="$home" \
    XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" \
    XDG_RUNTIME_DIR="$home/run" dbus-run-session -- "$tool" 10000 "$app" 2>/dev/null | grep map_ms)
  [ "$i" -gt 0 ] && echo "$line"   # run 0 warms the caches
done | python3 -c '
import re, statistics, sys
runs = [dict(re.findall(r"(\w+)=([-\d.]+)", line)) for line in sys.stdin]
for key in ("map_ms", "content_ms"):
    v = sorted(float(r[key]) for r in runs if key in r)
    print(f"{key} median {statistics.median(v):.1f} [{v[0]:.1f}-{v[-1]:.1f}]", end="  ")
print(f"runs {len(runs)}")'
