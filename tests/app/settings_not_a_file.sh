#!/usr/bin/env bash
# Starts the real program on a virtual X display with its settings file
# (Quorvane.ini, in a private HOME and XDG_CONFIG_HOME) replaced by a pipe
# with no writer, then by a folder, and waits for the message that says so:
# a window titled "Quorvane". Reading the pipe as a file would hold the start
# for ever, with no window at all.
#
#   settings_not_a_file.sh PATH_TO_QUORVANE
#
# Exit status: 0 when the message came each time, 1 when it did not, 77
# (skipped) when xvfb-run or xwininfo is missing.
set -uo pipefail

readonly wait_seconds=30

if (($# != 1)); then
  echo "usage: settings_not_a_file.sh PATH_TO_QUORVANE" >&2
  exit 2
fi
for tool in xvfb-run xwininfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (packages xvfb, xauth, x11-utils)"
    exit 77
  fi
done

program=$1
place=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-settings.XXXXXX") || exit 1
trap 'rm -rf -- "$place"' EXIT
mkdir -m 700 "$place/runtime" "$place/home" "$place/config" "$place/config/Quorvane"
settings=$place/config/Quorvane/Quorvane.ini

status=0
for kind in pipe folder; do
  rm -rf -- "$settings"
  case $kind in
    pipe) mkfifo "$settings" ;;
    folder) mkdir "$settings" ;;
  esac
  HOME=$place/home XDG_CONFIG_HOME=$place/config XDG_RUNTIME_DIR=$place/runtime \
    WAIT=$wait_seconds PROGRAM=$program \
    xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
      unset QT_QPA_PLATFORM
      "$PROGRAM" >/dev/null 2>&1 &
      pid=$!
      found=1
      for ((i = 0; i < WAIT * 4; i++)); do
        if xwininfo -root -tree 2>/dev/null | grep -qF "\"Quorvane\": "; then
          found=0
          break
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.25
      done
      kill "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
      exit $found
    '
  if (($? == 0)); then
    echo "ok: with a $kind for Quorvane.ini the message came"
  else
    echo "FAIL: with a $kind for Quorvane.ini no message within $wait_seconds s" >&2
    status=1
  fi
  [[ $kind != pipe || -p $settings ]] || { echo "FAIL: the pipe was replaced" >&2; status=1; }
  [[ $kind != folder || -d $settings ]] || { echo "FAIL: the folder was replaced" >&2; status=1; }
done
exit "$status"
