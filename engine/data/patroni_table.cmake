# Writes the patron-saint table of patroni.csv out as rows of a C++ table, for
# engine/src/patroni.cpp to include. Run by the build:
#   cmake -DINPUT=patroni.csv -DOUTPUT=patroni_table.inc -P patroni_table.cmake
# A row that is not four non-empty fields, or whose rule is not in one of the
# four written forms, stops the build with its line number.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/csv_table.cmake)

set(rule_form "^([0-9][0-9]/[0-9][0-9]|[1-4]:(lun|mar|mer|gio|ven|sab|dom):[0-9][0-9](\\+[0-9]+)?|pasqua\\+[0-9]+)$")
read_csv_table("${INPUT}" "comune,sigla,regola,festa" table)
set(rows "")
foreach(row IN LISTS table)
  string(REPLACE "," ";" fields "${row}")
  list(POP_FRONT fields number comune sigla regola festa)
  if(NOT regola MATCHES "${rule_form}")
    message(FATAL_ERROR "${INPUT}:${number}: '${regola}' is not a rule")
  endif()
  string(APPEND rows "    {\"${comune}\", \"${sigla}\", \"${regola}\", \"${festa}\"},\n")
endforeach()
write_table_rows("${OUTPUT}" patroni_table.cmake patroni.csv "${rows}")
