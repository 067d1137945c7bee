#!/usr/bin/env bash
# The window program's own command line: an argument that is neither the
# program's nor Qt's gets the usage and status 2, before any window; no screen
# to open gets one Italian line and status 1, instead of Qt's abort.
#
#   command_line.sh PATH_TO_QUORVANE
set -uo pipefail

program=$1
failures=0
runtime=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-args.XXXXXX") || exit 1
chmod 700 "$runtime"
trap 'rm -rf -- "$runtime"' EXIT

# An X display nobody serves.
free_display=
for n in $(seq 870 899); do
  if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then
    free_display=:$n
    break
  fi
done

fail() {
  echo "FAIL: $1"
  sed 's/^/    /' <<<"$2"
  failures=$((failures + 1))
}

# check NAME STATUS EXPECTED ENV... -- ARGS...: EXPECTED is the whole of
# standard error when it starts with "=", its one line's beginning when it
# starts with "~", else a line it must hold (empty: anything).
check() {
  local name=$1 wanted_status=$2 wanted=$3 status errors
  shift 3
  local -a environment=()
  while (($# > 0)) && [[ $1 != -- ]]; do
    environment+=("$1")
    shift
  done
  shift
  # env takes its -u before any assignment.
  errors=$(env -u WAYLAND_DISPLAY "${environment[@]}" XDG_RUNTIME_DIR="$runtime" \
    timeout "${limit:-20}" "$program" "$@" 2>&1 >/dev/null)
  status=$?
  if ((status != wanted_status)); then
    fail "$name: status $status instead of $wanted_status" "$errors"
  elif [[ $wanted == =* ]]; then
    [[ $errors == "${wanted#=}" ]] || fail "$name: standard error is not one line" "$errors"
  elif [[ $wanted == '~'* ]]; then
    [[ $errors == "${wanted#\~}"* && $errors != *$'\n'* ]] ||
      fail "$name: standard error is not one line" "$errors"
  elif [[ -n $wanted ]] && ! grep -qxF -- "$wanted" <<<"$errors"; then
    fail "$name: no line \"$wanted\"" "$errors"
  fi
}

readonly no_screen="quorvane: impossibile aprire lo schermo"
readonly usage="uso: quorvane [--help | --version]"

check "no display, platform by default" 1 "=$no_screen: la variabile DISPLAY non è impostata" \
  -u DISPLAY -u QT_QPA_PLATFORM --
check "no display, X platform" 1 "=$no_screen: la variabile DISPLAY non è impostata" \
  -u DISPLAY QT_QPA_PLATFORM=xcb --
if [[ -n $free_display ]]; then
  check "an X display nobody serves" 1 \
    "=$no_screen: nessun collegamento con il server X di $free_display" \
    DISPLAY="$free_display" QT_QPA_PLATFORM=xcb --
fi
check "no platform plugin of that name" 1 "~$no_screen: " QT_QPA_PLATFORM=bogus --
check "unknown option" 2 "quorvane: opzione sconosciuta '--bogus'" -- -platform offscreen --bogus
check "usage after it" 2 "$usage" -- -platform offscreen --bogus
check "argument" 2 "quorvane: argomento inatteso 'extra'" -- -platform offscreen extra
check "argument after --" 2 "quorvane: argomento inatteso '-x'" -- -platform offscreen -- -x
check "unknown option with no display" 2 "quorvane: opzione sconosciuta '--bogus'" \
  -u DISPLAY -- -platform offscreen --bogus

# Qt's own options and a lone "--" are taken: the window starts, and runs
# until the time is up (status 124).
limit=3 check "Qt's options" 124 "" -- -platform offscreen -style fusion -reverse --

# On a real X display an unknown option opened the window silently.
if command -v xvfb-run >/dev/null; then
  errors=$(XDG_RUNTIME_DIR=$runtime xvfb-run -a -s "-screen 0 1024x768x24" \
    env -u QT_QPA_PLATFORM timeout 20 "$program" --bogus 2>&1 >/dev/null)
  status=$?
  if ((status != 2)) || ! grep -qxF "quorvane: opzione sconosciuta '--bogus'" <<<"$errors"; then
    fail "unknown option on an X display: status $status" "$errors"
  fi
else
  echo "not run: an unknown option on an X display (xvfb-run is not installed)"
fi

((failures == 0)) && echo "ok"
((failures == 0))
