# Window tests: Qt Test programs on the offscreen platform, labelled "gui".
# Most run one at a time, as they share the focus, the clipboard and the
# application's event filters.
#
#   quorvane_qt_test(<name> [SOURCES <file>...] [LIBRARIES <target>...]
#                    [ENVIRONMENT <VAR=value>...] [TIMEOUT <seconds>] [PARALLEL])
#
# builds the program <name> from <name>.cpp and SOURCES, linked with LIBRARIES
# and Qt Test, and registers it as the test "<folder>.<name>". ENVIRONMENT
# comes on top of QT_QPA_PLATFORM=offscreen; PARALLEL lets the test run beside
# others.
#
#   quorvane_qt_test_run(<test> COMMAND <program> [ENVIRONMENT <VAR=value>...]
#                        [TIMEOUT <seconds>] [PARALLEL])
#
# registers a run of a program built already, under the name given, the same way.
#
#   quorvane_qt_test_on_x(<test> COMMAND <program> [TIMEOUT <seconds>])
#
# registers a run of a program built already on a virtual X display, on the
# real X platform (tests/support/on_x_display.sh), one at a time.
function(quorvane_qt_test_run test)
  cmake_parse_arguments(PARSE_ARGV 1 arg "PARALLEL" "COMMAND;TIMEOUT" "ENVIRONMENT")
  if(arg_UNPARSED_ARGUMENTS OR NOT arg_COMMAND)
    message(FATAL_ERROR "quorvane_qt_test_run(${test}): needs COMMAND, got ${arg_UNPARSED_ARGUMENTS}")
  endif()
  add_test(NAME ${test} COMMAND ${arg_COMMAND})
  set(environment QT_QPA_PLATFORM=offscreen ${arg_ENVIRONMENT})
  set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}" LABELS gui)
  if(NOT arg_PARALLEL)
    set_tests_properties(${test} PROPERTIES RUN_SERIAL TRUE)
  endif()
  if(arg_TIMEOUT)
    set_tests_properties(${test} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  endif()
endfunction()

function(quorvane_qt_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "PARALLEL" "TIMEOUT" "SOURCES;LIBRARIES;ENVIRONMENT")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "quorvane_qt_test(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  add_executable(${name} ${name}.cpp ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} Qt6::Test)
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
  set(options)
  if(arg_PARALLEL)
    list(APPEND options PARALLEL)
  endif()
  if(arg_TIMEOUT)
    list(APPEND options TIMEOUT ${arg_TIMEOUT})
  endif()
  quorvane_qt_test_run(${folder}.${name} COMMAND ${name} ENVIRONMENT ${arg_ENVIRONMENT} ${options})
endfunction()

function(quorvane_qt_test_on_x test)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "COMMAND;TIMEOUT" "")
  if(arg_UNPARSED_ARGUMENTS OR NOT arg_COMMAND)
    message(FATAL_ERROR "quorvane_qt_test_on_x(${test}): needs COMMAND, got ${arg_UNPARSED_ARGUMENTS}")
  endif()
  add_test(NAME ${test}
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/on_x_display.sh ${arg_COMMAND})
  set_tests_properties(${test} PROPERTIES
    ENVIRONMENT QTEST_DISABLE_STACK_DUMP=1 LABELS gui RUN_SERIAL TRUE)
  if(arg_TIMEOUT)
    set_tests_properties(${test} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  endif()
endfunction()
