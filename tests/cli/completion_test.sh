#!/usr/bin/env bash
# The bash completion of quorvane-calc, sourced into this shell and asked as
# bash asks it: COMP_WORDS and COMP_CWORD set, COMPREPLY read back. Then its
# lists of commands and options against what the tool's own help names.
#
#   completion_test.sh COMPLETION_SCRIPT PATH_TO_QUORVANE_CALC
set -uo pipefail

script=$1
tool=$2
# shellcheck source=/dev/null
source "$script" || exit 1

failures=0

# complete WORD... : the completions of the last word, blank-separated.
complete_words() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _quorvane_calc
  echo "${COMPREPLY[*]}"
}

# expect "EXPECTED" WORD...
expect() {
  local wanted=$1 got
  shift
  got=$(complete_words "$@")
  if [[ $got != "$wanted" ]]; then
    echo "FAIL: $*| gives '$got', not '$wanted'"
    failures=$((failures + 1))
  fi
}

commands="periodo periodo-ore ore pasqua somma somma-ore lavorativi batch scadenza patroni"
expect "$commands" quorvane-calc ""
expect "pasqua patroni" quorvane-calc pa
expect "somma somma-ore" quorvane-calc som
expect "--aiuto --versione" quorvane-calc -
expect "--giorno-intero --sabato-festivo --json --patrono --festivi --storico --aiuto" \
  quorvane-calc periodo --
expect "--sabato-festivo --json --patrono --festivi --storico --aiuto" quorvane-calc periodo --giorno-intero \
  01/01/2009 --
expect "--json --iso --aiuto" quorvane-calc pasqua 2009 --
expect "--data-ora" quorvane-calc batch --d
expect "--json --patrono --festivi --paralleli --storico --silenzioso --colonne --ordine --aiuto" \
  quorvane-calc batch --separatore ';' --giorno-intero --sabato-festivo --data-ora --
expect "--json --patrono --festivi --storico --silenzioso --colonne --ordine --aiuto" quorvane-calc batch --paralleli 4 --separatore ';' \
  --giorno-intero --sabato-festivo --data-ora --
expect "" quorvane-calc batch --paralleli ""
expect "gma mga amg" quorvane-calc batch --ordine ""
expect "mga" quorvane-calc batch --ordine=m
expect "" quorvane-calc batch --colonne ""
expect "--colonne" quorvane-calc batch --col
expect "--senza-sospensione --senza-sabato" quorvane-calc scadenza 15/07/2025 30 --senza-s
expect "--iso --senza-sabato --patrono --aiuto" quorvane-calc scadenza --json 26/01/2027 20 \
  --ritroso --senza-sospensione --festivi ferie.txt --
expect "giorni mesi anni" quorvane-calc scadenza 15/07/2025 30 ""
expect "mesi" quorvane-calc scadenza --patrono Roma 15/07/2025 6 m
expect "oggi adesso" quorvane-calc scadenza ""
expect "--json --aiuto" quorvane-calc patroni --
expect ", \\; tab" quorvane-calc batch --separatore ""
expect "tab" quorvane-calc batch --separatore t
expect "\\;" quorvane-calc batch --separatore ";"
expect "tab" quorvane-calc batch --separatore = t
expect "tab" quorvane-calc batch --separatore=t
expect "giorni settimane mesi trimestri anni" quorvane-calc somma 01/01/2009 5 ""
expect "settimane" quorvane-calc somma 01/01/2009 -5 s
expect "giorni settimane mesi trimestri anni" quorvane-calc somma --json 01/01/2009 5 ""
expect "oggi" quorvane-calc periodo o
expect "adesso" quorvane-calc periodo 01/01/2009 a
expect "oggi adesso" quorvane-calc lavorativi ""
expect "--storico" quorvane-calc lavorativi 24/12/2009 1 --st
expect "--sabato-festivo --json --patrono --festivi --aiuto" quorvane-calc periodo-ore --storico --
expect "adesso" quorvane-calc ore ""
expect "adesso" quorvane-calc periodo-ore "01/01/2009 10:00:00" ""
# Words after a command or an option given by its former English name are
# completed as after the Italian one; the English names themselves are not offered.
expect "--sabato-festivo --json --patrono --festivi --storico --aiuto" quorvane-calc date --whole-day --
expect "--json --patrono --festivi --paralleli --storico --silenzioso --colonne --ordine --aiuto" quorvane-calc batch --delimiter ';' \
  --whole-day --saturday-holiday --datetime --
expect "tab" quorvane-calc batch --delimiter t
expect "" quorvane-calc batch --jobs ""
expect "giorni settimane mesi trimestri anni" quorvane-calc add 01/01/2009 5 ""
expect "" quorvane-calc dat
# The comuni of --patrono come from the tool's patroni table, any case, each
# once, blanks and apostrophes escaped for the shell (or left inside a quote).
expect "Roma Rovigo" "$tool" periodo --patrono Ro
expect "Roma" "$tool" periodo --patrono=rom
expect "Forlì" "$tool" lavorativi --patrono forl
expect "L\'Aquila" "$tool" scadenza --patrono "L\'"
expect "Reggio\ Calabria Reggio\ Emilia" "$tool" batch --patrono Reg
expect "Reggio\ Emilia" "$tool" batch --patrono "Reggio\ E"
# A quote left open: what follows it, which readline puts after the quote;
# inside single quotes without the apostrophe, which the tool does not need.
expect "Reggio Emilia" "$tool" batch --patrono "'Reggio E"
expect "Aquila" "$tool" periodo --patrono "L'"
expect "L'Aquila" "$tool" periodo --patrono "\"L'"
# Without accents, and by the province's code.
expect "Forlì" "$tool" periodo --patrono FORLI
expect "L\'Aquila" "$tool" periodo --patrono laq
expect "Roma" "$tool" periodo --patrono rm
expect "Cesena Forlì" "$tool" periodo --patrono FC
expect "Venezia" "$tool" periodo 01/01/2027 02/01/2027 --patrono Ven
expect "--festivi" "$tool" periodo --patrono Roma --f
expect "oggi adesso" "$tool" periodo --patrono Roma ""
complete_words "$tool" periodo --patrono "" >/dev/null
all_comuni=${#COMPREPLY[@]}
distinct=$("$tool" patroni | cut -f1 | sort -u | wc -l)
if ((all_comuni != distinct)); then
  echo "FAIL: --patrono offers $all_comuni words for $distinct comuni"
  failures=$((failures + 1))
fi
# File names and plain values are the shell's own completion.
expect "" quorvane-calc batch --separatore ";" per
expect "" quorvane-calc pasqua 20
expect "" quorvane-calc periodo 01/01/2009 02/01/2009 ""
expect "" quorvane-calc batch -- --
expect "" quorvane-calc periodo --festivi fe
expect "" quorvane-calc scadenza 15/07/2025 30 giorni ""

# The commands of the help, and each command's options as its help names them.
help_commands=$("$tool" --aiuto | sed -n '/^Comandi:/,/^$/p' | grep -E '^  [a-z-]+( |$)' |
  awk '{print $1}' | tr '\n' ' ')
if [[ $help_commands != "$commands " ]]; then
  echo "FAIL: the help names the commands '$help_commands', the completion '$commands'"
  failures=$((failures + 1))
fi
for command in $commands; do
  from_help=$("$tool" "$command" --aiuto | head -1 | grep -oE -- '--[a-z-]+' | sort | tr '\n' ' ')
  from_completion=$(complete_words quorvane-calc "$command" -- | tr ' ' '\n' | grep -v '^--aiuto$' |
    sort | tr '\n' ' ')
  if [[ $from_help != "$from_completion" ]]; then
    echo "FAIL: $command --help names '$from_help', the completion offers '$from_completion'"
    failures=$((failures + 1))
  fi
done

# Loaded as bash-completion loads it: the function is bound to the command.
if ! complete -p quorvane-calc 2>/dev/null | grep -q -- '-F _quorvane_calc'; then
  echo "FAIL: the script does not bind _quorvane_calc to quorvane-calc"
  failures=$((failures + 1))
fi

if ((failures)); then
  echo "$failures failures"
  exit 1
fi
echo "ok"
