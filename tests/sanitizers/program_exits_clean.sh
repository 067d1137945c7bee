#!/usr/bin/env bash
# Starts the sanitizer build of the real program on a virtual X display (the
# real platform plugin, not the offscreen one of the window tests), waits for
# its main window, closes it as a window manager would, and expects the
# program to end by itself with status 0: no AddressSanitizer or
# UndefinedBehaviorSanitizer report on the way, no leak left at exit.
#
#   program_exits_clean.sh PATH_TO_QUORVANE PATH_TO_CLOSE_WINDOW
#
# Exit status: 0 clean, 1 a report, a hang or no window, 77 (skipped) when
# xvfb-run is missing.
set -uo pipefail

readonly caption="Quorvane 2.0"
readonly wait_seconds=60 # for the window, and again for the exit after closing

if (($# != 2)); then
  echo "usage: program_exits_clean.sh PATH_TO_QUORVANE PATH_TO_CLOSE_WINDOW" >&2
  exit 2
fi
if ! command -v xvfb-run >/dev/null; then
  echo "skipped: xvfb-run is not installed (packages xvfb, xauth)"
  exit 77
fi

runtime=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-sanitizers.XXXXXX") || exit 1
chmod 700 "$runtime"
trap 'rm -rf -- "$runtime"' EXIT
log=$runtime/program.log

# A runtime folder of its own keeps a Quorvane the user is running out of it.
# A session bus address that leads nowhere: without one, the D-Bus library
# forks to look for dbus-launch, and a child forked while another thread is
# inside AddressSanitizer's allocator can spin for ever on its lock (this
# toolchain's sanitizer does not reset its locks at fork).
DBUS_SESSION_BUS_ADDRESS=unix:path=$runtime/no-session-bus \
XDG_RUNTIME_DIR=$runtime CAPTION=$caption WAIT=$wait_seconds PROGRAM=$1 CLOSER=$2 LOG=$log \
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    unset QT_QPA_PLATFORM
    "$PROGRAM" >"$LOG" 2>&1 &
    pid=$!
    if ! "$CLOSER" "$CAPTION" "$WAIT"; then
      echo "FAIL: no window \"$CAPTION\" within $WAIT s"
      kill "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
      exit 1
    fi
    for ((i = 0; i < WAIT * 4; i++)); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.25
    done
    if kill -0 "$pid" 2>/dev/null; then
      echo "FAIL: still running $WAIT s after its window was closed"
      kill -ABRT "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
      exit 1
    fi
    wait "$pid"
    status=$?
    if ((status != 0)); then
      echo "FAIL: the program ended with status $status"
      exit 1
    fi
  '
status=$?
# The program writes its sanitizer reports to its error output: show them.
[[ -s $log ]] && cat -- "$log"
if ((status == 0)); then
  echo "ok: \"$caption\" opened and closed cleanly"
fi
exit "$status"
