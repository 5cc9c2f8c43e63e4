# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one replay test made by alembo_replay_test (CMakeLists.txt here):
#   cmake -DCONFIG=<test>.cmake -P run_replay.cmake
# The config sets REPLAY, COMPARE, SCRATCH, DATA_DIR, SCRIPT, ARGS, FILES,
# GOLDENS, GOLDEN_LOG and EXPECT_STDOUT_LAST.
include(${CONFIG})

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
file(COPY ${DATA_DIR}/ DESTINATION ${SCRATCH}/DATA)
foreach(entry IN LISTS FILES)
  string(REGEX MATCH "^([^=]*)=(.*)$" pair "${entry}")
  file(COPY_FILE ${CMAKE_MATCH_2} ${SCRATCH}/${CMAKE_MATCH_1})
endforeach()

set(log_args)
if(GOLDEN_LOG)
  set(log_args --log replay.log)
endif()
execute_process(COMMAND ${REPLAY} --strict-pointer ${ARGS} ${log_args} ${SCRIPT}
  WORKING_DIRECTORY ${SCRATCH}
  OUTPUT_VARIABLE output
  RESULT_VARIABLE status)
message("${output}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "alembo-replay ended with status ${status}")
endif()
string(REGEX MATCH "[^\n]*\n?$" last_line "${output}")
string(STRIP "${last_line}" last_line)
if(DEFINED EXPECT_STDOUT_LAST AND NOT last_line STREQUAL EXPECT_STDOUT_LAST)
  message(FATAL_ERROR "last line \"${last_line}\", expected \"${EXPECT_STDOUT_LAST}\"")
endif()

# Each output against its golden; ALEMBO_UPDATE_GOLDENS=1 writes the goldens
# from the outputs instead.
set(outputs ${GOLDENS})
if(GOLDEN_LOG)
  list(APPEND outputs replay.log=${GOLDEN_LOG})
endif()
set(failures)
foreach(entry IN LISTS outputs)
  string(REGEX MATCH "^([^=]*)=(.*)$" pair "${entry}")
  set(output_file ${SCRATCH}/${CMAKE_MATCH_1})
  set(golden ${CMAKE_MATCH_2})
  if(NOT EXISTS ${output_file})
    list(APPEND failures "no ${output_file}")
  elseif("$ENV{ALEMBO_UPDATE_GOLDENS}" STREQUAL "1")
    get_filename_component(golden_dir ${golden} DIRECTORY)
    file(MAKE_DIRECTORY ${golden_dir})
    file(COPY_FILE ${output_file} ${golden})
    message("updated ${golden}")
  elseif(NOT EXISTS ${golden})
    list(APPEND failures "no golden ${golden} for ${output_file}")
  else()
    if(golden MATCHES "\\.[pP][nN][gG]$")
      execute_process(COMMAND ${COMPARE} ${output_file} ${golden} RESULT_VARIABLE differs)
    else()
      execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${output_file} ${golden}
        RESULT_VARIABLE differs)
    endif()
    if(NOT differs EQUAL 0)
      list(APPEND failures "${output_file} differs from ${golden}")
    endif()
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
