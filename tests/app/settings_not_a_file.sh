#!/usr/bin/env bash
# Starts the real program on a virtual X display with its settings file
# (Quorvane.ini, in a private HOME and XDG_CONFIG_HOME) replaced by a pipe
# with no writer, then by a folder, and waits for the message that says so:
# a window titled "Quorvane" (window_appears.sh). Reading the pipe as a file
# would hold the start for ever, with no window at all. Each is left as it was.
#
#   settings_not_a_file.sh PATH_TO_QUORVANE
#
# Exit status: 0 when the message came each time, 1 when it did not, 77
# (skipped) when window_appears.sh skips.
set -uo pipefail

if (($# != 1)); then
  echo "usage: settings_not_a_file.sh PATH_TO_QUORVANE" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
place=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-settings.XXXXXX") || exit 1
trap 'rm -rf -- "$place"' EXIT
mkdir -p "$place/home" "$place/config/Quorvane"
settings=$place/config/Quorvane/Quorvane.ini

for kind in pipe folder; do
  rm -rf -- "$settings"
  case $kind in
    pipe) mkfifo "$settings" ;;
    folder) mkdir "$settings" ;;
  esac
  HOME=$place/home XDG_CONFIG_HOME=$place/config bash "$here/window_appears.sh" "$1" Quorvane
  status=$?
  ((status == 0)) || exit "$status"
  [[ $kind != pipe || -p $settings ]] || { echo "FAIL: the pipe was replaced" >&2; exit 1; }
  [[ $kind != folder || -d $settings ]] || { echo "FAIL: the folder was replaced" >&2; exit 1; }
done
