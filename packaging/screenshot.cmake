# A screenshot of one program as its headless run shows it, on a fresh disk folder and no settings
# of the person building:
#   cmake -DQUINTARA=EXE -DPROGRAM=NAME -DKEYS=FILE -DOUT=FILE.png -DWORK=DIR -P screenshot.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/home)
file(REMOVE ${OUT})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK}/home XDG_CONFIG_HOME=${WORK}/home/.config XDG_DATA_HOME=${WORK}/home/.local/share
          ${QUINTARA} run ${PROGRAM} --disk=${WORK}/disk --keys=${KEYS} --picture=${OUT}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
# 3: the run stopped waiting for a key, where each script leaves its program.
if(NOT (status STREQUAL "0" OR status STREQUAL "3") OR NOT EXISTS ${OUT})
  file(REMOVE ${OUT})
  message(FATAL_ERROR "The screenshot of ${PROGRAM} failed (status ${status}): ${out}")
endif()
file(REMOVE_RECURSE ${WORK})
