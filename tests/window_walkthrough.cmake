# Plays the headless walkthrough SCRIPT in a window under Xvfb, on a fresh data directory in WORK
# and the device language LANG (ko unless given): each `# picture: NAME` line of it takes the
# picture WORK/NAME.png, and its `service ...` lines are left out (the window's services are the
# desktop's own). SCREEN is the Xvfb screen (default 1280x1200x24: the window at its full size,
# 576 x 1024). With CHECK (tools/png_check), every picture must be WIDTH x HEIGHT (default
# 576 x 1024) and not blank.
find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN)
  message("SKIPPED: xvfb-run is not installed")
  return()
endif()
if(NOT LANG)
  set(LANG ko)
endif()
if(NOT SCREEN)
  set(SCREEN 1280x1200x24)
endif()
if(NOT WIDTH)
  set(WIDTH 576)
  set(HEIGHT 1024)
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
file(STRINGS ${SCRIPT} lines ENCODING UTF-8)
set(window_script "")
set(pictures "")
foreach(line IN LISTS lines)
  if(line MATCHES "^# picture: ([A-Za-z0-9_-]+)$")
    list(APPEND pictures ${CMAKE_MATCH_1})
    string(APPEND window_script "screenshot ${CMAKE_MATCH_1}.png\n")
  elseif(NOT line MATCHES "^service ")
    string(APPEND window_script "${line}\n")
  endif()
endforeach()
if(NOT pictures)
  message(FATAL_ERROR "${SCRIPT} takes no picture")
endif()
file(WRITE ${WORK}/walkthrough.script "${window_script}")

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy
          ${XVFB_RUN} -a -s "-screen 0 ${SCREEN}" ${PROGRAM} --lang ${LANG}
          --script ${WORK}/walkthrough.script --data-dir ${WORK}/data
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the window run of ${SCRIPT} exited with ${status}")
endif()
if(CHECK)
  foreach(picture IN LISTS pictures)
    execute_process(COMMAND ${CHECK} ${WORK}/${picture}.png ${WIDTH} ${HEIGHT} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "the picture ${picture}.png is wrong")
    endif()
  endforeach()
endif()
