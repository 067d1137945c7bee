#!/usr/bin/env bash
# Runs a window test on a virtual X display, on the real X platform (xcb)
# rather than the offscreen one: keys and pointer moves then come through the
# X server, with its keyboard handling and the line edits' X key bindings, as
# a user's do. xdotool, which the tests use to press keys from outside, is on
# the PATH there.
#
#   on_x_display.sh PROGRAM [ARGUMENT...]
#
# Exit status: the program's. Fails, never skips, when a tool is missing:
# scripts/dev installs them (xvfb, xauth, xdotool).
set -uo pipefail

if (($# < 1)); then
  echo "usage: on_x_display.sh PROGRAM [ARGUMENT...]" >&2
  exit 2
fi
missing=()
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if ((${#missing[@]})); then
  echo "FAIL: missing ${missing[*]} (scripts/dev installs them)" >&2
  exit 1
fi

runtime=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-x.XXXXXX") || exit 1
chmod 700 "$runtime"
trap 'rm -rf -- "$runtime"' EXIT

XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
