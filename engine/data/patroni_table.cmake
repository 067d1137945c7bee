# Writes the patron-saint table of patroni.csv out as rows of a C++ table, for
# engine/src/patroni.cpp to include. Run by the build:
#   cmake -DINPUT=patroni.csv -DOUTPUT=patroni_table.inc -P patroni_table.cmake
# A row that is not four non-empty fields stops the build with its line
# number. Whether each rule is one is the engine's own rule reader's to say:
# the engine's test Patroni.EveryRuleReadsAsItIsWritten reads every row with
# ReadHolidayRule, so that no second grammar of the rules lives here.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/csv_table.cmake)

read_csv_table("${INPUT}" "comune,sigla,regola,festa" table)
set(rows "")
foreach(row IN LISTS table)
  string(REPLACE "," ";" fields "${row}")
  list(POP_FRONT fields number comune sigla regola festa)
  string(APPEND rows "    {\"${comune}\", \"${sigla}\", \"${regola}\", \"${festa}\"},\n")
endforeach()
write_table_rows("${OUTPUT}" patroni_table.cmake patroni.csv "${rows}")
