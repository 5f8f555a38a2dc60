# Runs the program for 2015 in a clean environment, so it finds only the data shipped beside it.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME --unset=XDG_CONFIG_HOME HOME=/nonexistent
            ${PROGRAM} --table --year 2015 --csv
    WORKING_DIRECTORY /
    OUTPUT_VARIABLE actual
    RESULT_VARIABLE status)
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}")
endif()
if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "output differs from ${EXPECTED}:\n${actual}")
endif()
