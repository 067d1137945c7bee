#!/usr/bin/env bash
# Starts the real program on a virtual X display (the xcb platform, not the
# offscreen one) with a session bus and an accessibility bus of its own, and
# lets atspi_walk.py drive it from outside as a screen reader does.
#
#   atspi_walk.sh PATH_TO_QUORVANE
#
# Fails, never skips, when a tool is missing: scripts/dev installs them all
# (xvfb, xauth, xdotool, dbus, at-spi2-core, python3-pyatspi, python3-gi,
# gir1.2-atspi-2.0).
set -uo pipefail

if (($# != 1)); then
  echo "usage: atspi_walk.sh PATH_TO_QUORVANE" >&2
  exit 2
fi
program=$1
here=$(cd "$(dirname "$0")" && pwd)

# Debian's own interpreter, which finds python3-pyatspi, whatever python3 is first on the PATH.
python=/usr/bin/python3
[[ -x $python ]] || python=$(command -v python3)
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [[ -x $candidate ]] && launcher=$candidate && break
done
missing=()
for tool in xvfb-run xdotool dbus-run-session; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
[[ -n $launcher ]] || missing+=("at-spi-bus-launcher")
"$python" -c 'import pyatspi' 2>/dev/null || missing+=("pyatspi")
if ((${#missing[@]})); then
  echo "FAIL: missing ${missing[*]} (scripts/dev installs them)" >&2
  exit 1
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-atspi.XXXXXX") || exit 1
chmod 700 "$scratch"
trap 'rm -rf -- "$scratch"' EXIT
mkdir -p "$scratch"/{runtime,tmp,config,bin}
chmod 700 "$scratch/runtime"

# Stand-ins for the desktop's HTML viewer and date and time settings: they
# note that they were started, so the walk sees the help and the settings open.
for tool in xdg-open gnome-control-center; do
  printf '#!/bin/sh\necho "$0 $*" >> "%s/started"\n' "$scratch" >"$scratch/bin/$tool"
  chmod +x "$scratch/bin/$tool"
done

export PROGRAM=$program PYTHON=$python LAUNCHER=$launcher WALK=$here/atspi_walk.py SCRATCH=$scratch
# -noreset: the bus launcher is the display's first client, and it leaves as
# soon as it has noted the bus's address on the root window. A server that
# resets when its last client leaves drops the program connecting meanwhile
# ("could not connect to display"), and wipes that address too.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" dbus-run-session -- bash -c '
  unset QT_QPA_PLATFORM
  export XDG_RUNTIME_DIR=$SCRATCH/runtime TMPDIR=$SCRATCH/tmp XDG_CONFIG_HOME=$SCRATCH/config
  export PATH=$SCRATCH/bin:$PATH
  # The bridge answers only while assistive tools are on.
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  "$LAUNCHER" --launch-immediately >/dev/null 2>&1 &
  launcher=$!
  "$PROGRAM" >"$SCRATCH/program.log" 2>&1 &
  program=$!
  "$PYTHON" "$WALK" "$SCRATCH/started"
  status=$?
  kill "$program" 2>/dev/null
  wait "$program" 2>/dev/null
  kill "$launcher" 2>/dev/null
  exit $status
' 2>&1 | grep -v "Failed to set fd limit\|Activating service\|Successfully activated\|SpiRegistry daemon"
exit "${PIPESTATUS[0]}"
