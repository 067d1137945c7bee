#!/usr/bin/env bash
# Starts the real program on a virtual X display and waits for its main
# window to appear with the caption "Quorvane 2.0", or for a window with the
# caption given.
#
#   window_appears.sh PATH_TO_QUORVANE [CAPTION]
#
# Exit status: 0 when the window appeared, 1 when it did not, 77 (skipped)
# when xvfb-run or xwininfo is missing.
set -uo pipefail

readonly caption=${2:-Quorvane 2.0}
readonly wait_seconds=30

if (($# < 1 || $# > 2)); then
  echo "usage: window_appears.sh PATH_TO_QUORVANE [CAPTION]" >&2
  exit 2
fi
for tool in xvfb-run xwininfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (packages xvfb, xauth, x11-utils)"
    exit 77
  fi
done

program=$1
runtime=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-window.XXXXXX") || exit 1
chmod 700 "$runtime"
trap 'rm -rf -- "$runtime"' EXIT

# Inside the virtual display: start the program, look for its window, end it.
# A runtime folder of its own keeps a Quorvane the user is running out of it.
XDG_RUNTIME_DIR=$runtime CAPTION=$caption WAIT=$wait_seconds PROGRAM=$program \
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    unset QT_QPA_PLATFORM
    "$PROGRAM" >/dev/null 2>&1 &
    pid=$!
    found=1
    for ((i = 0; i < WAIT * 4; i++)); do
      if xwininfo -root -tree 2>/dev/null | grep -qF "\"$CAPTION\": "; then
        found=0
        break
      fi
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.25
    done
    xwininfo -root -tree 2>/dev/null | grep -F "\"$CAPTION\": "
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    exit $found
  '
status=$?
if ((status == 0)); then
  echo "ok: the window \"$caption\" appeared"
else
  echo "FAIL: no window \"$caption\" within $wait_seconds s" >&2
fi
exit "$status"
