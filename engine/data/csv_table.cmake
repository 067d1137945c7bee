# The reading and writing shared by the scripts that compile the tables of this
# folder into C++ rows (patroni_table.cmake, altri_nomi_table.cmake).

# Reads the table FILE: plain comma-separated fields, none of ; [ ] " \, the
# header line HEADER, blank lines skipped. Every other line must have as many
# fields as the header, none empty, or the build stops with its line number.
# OUT_VAR gets one element a row, "LINE,FIELD,...": its line number, then its
# fields.
function(read_csv_table file header out_var)
  file(READ "${file}" text)
  if(text MATCHES "[;\\[\\]\"\\\\]")
    message(FATAL_ERROR "${file}: the table holds none of ; [ ] \" \\")
  endif()
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  string(REPLACE "," ";" names "${header}")
  list(LENGTH names expected)
  set(rows "")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(number EQUAL 1)
      if(NOT line STREQUAL header)
        message(FATAL_ERROR "${file}:1: the header must be ${header}")
      endif()
      continue()
    endif()
    if(line STREQUAL "")
      continue()
    endif()
    string(REPLACE "," ";" fields "${line}")
    list(LENGTH fields count)
    if(NOT count EQUAL expected)
      message(FATAL_ERROR "${file}:${number}: ${count} fields, not ${expected}")
    endif()
    foreach(name field IN ZIP_LISTS names fields)
      if(field STREQUAL "")
        message(FATAL_ERROR "${file}:${number}: empty ${name}")
      endif()
    endforeach()
    list(APPEND rows "${number},${line}")
  endforeach()
  set(${out_var} "${rows}" PARENT_SCOPE)
endfunction()

# Writes ROWS, the C++ rows made from SOURCE by the script SCRIPT, to OUTPUT,
# touching it only when they change, so that only a changed table rebuilds.
function(write_table_rows output script source rows)
  file(WRITE "${output}.new"
    "// Written by engine/data/${script} from engine/data/${source}: edit that file.\n"
    "${rows}")
  file(COPY_FILE "${output}.new" "${output}" ONLY_IF_DIFFERENT)
  file(REMOVE "${output}.new")
endfunction()
