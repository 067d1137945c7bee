#!/usr/bin/env bash
# quorvane --version and --help print and end without a display: with the X
# platform forced and no display to reach, a program that made its
# application object first would abort instead.
#
#   info_options.sh PATH_TO_QUORVANE VERSION
set -uo pipefail

program=$1
version=$2
failures=0

indent() { sed 's/^/    /'; }

run() {
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$program" "$@"
}

check() {
  local name=$1 wanted_status=$2 wanted_text=$3 status output
  shift 3
  output=$(run "$@" 2>&1)
  status=$?
  if ((status != wanted_status)) || ! grep -qF -- "$wanted_text" <<<"$output"; then
    echo "FAIL: $name: status $status, output:"
    indent <<<"$output"
    failures=$((failures + 1))
  fi
}

check "--version" 0 "quorvane (Quorvane) $version" --version
check "--help" 0 "uso: quorvane [--help | --version]" --help
check "-h among Qt's own options" 0 "quorvane-calc --aiuto" -platform offscreen -h

if [[ $(run --version) != "quorvane (Quorvane) $version" ]]; then
  echo "FAIL: --version prints more than the version"
  failures=$((failures + 1))
fi
if output=$(run --version 2>&1 >/dev/full); [[ $output != *"quorvane: impossibile scrivere"* ]]; then
  echo "FAIL: a failed write is not reported: $output"
  failures=$((failures + 1))
fi

((failures == 0)) && echo "ok"
((failures == 0))
