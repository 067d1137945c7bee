# Writes the other names of the comuni in altri_nomi.csv out as rows of a C++
# table, for engine/src/patroni.cpp to include. Run by the build:
#   cmake -DINPUT=altri_nomi.csv -DCOMUNI=patroni.csv -DOUTPUT=altri_nomi_table.inc -P altri_nomi_table.cmake
# A row that is not two non-empty fields, or whose comune is not one of the
# patron table, stops the build with its line number.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/csv_table.cmake)

read_csv_table("${COMUNI}" "comune,sigla,regola,festa" patrons)
set(comuni "")
foreach(row IN LISTS patrons)
  string(REPLACE "," ";" fields "${row}")
  list(GET fields 1 comune)
  list(APPEND comuni "${comune}")
endforeach()

read_csv_table("${INPUT}" "nome,comune" table)
set(rows "")
foreach(row IN LISTS table)
  string(REPLACE "," ";" fields "${row}")
  list(POP_FRONT fields number nome comune)
  if(NOT comune IN_LIST comuni)
    message(FATAL_ERROR "${INPUT}:${number}: '${comune}' is not a comune of ${COMUNI}")
  endif()
  string(APPEND rows "    {\"${nome}\", \"${comune}\"},\n")
endforeach()
write_table_rows("${OUTPUT}" altri_nomi_table.cmake altri_nomi.csv "${rows}")
