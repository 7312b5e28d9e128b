# Runs PROGRAM in a window under Xvfb on a fresh data directory in WORK for 90 frames, saves a
# screenshot and has CHECK confirm it is a 576 x 1024 picture that is not blank (the screen is
# tall enough for the window's full size; the picture is what the window shows). With SCRIPT, the
# script plays in the window instead (on SDL's silent sound device, so the sounds play through
# the mixer) and must leave WORK/script.png.
find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN)
  message("SKIPPED: xvfb-run is not installed")
  return()
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
if(SCRIPT)
  set(picture ${WORK}/script.png)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy
            ${XVFB_RUN} -a -s "-screen 0 1280x1200x24" ${PROGRAM} --script ${SCRIPT} --data-dir ${WORK}/data
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE status)
else()
  set(picture ${WORK}/screenshot.png)
  execute_process(
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1200x24" ${PROGRAM} --frames 90
            --screenshot ${picture} --data-dir ${WORK}/data
    RESULT_VARIABLE status)
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the window run exited with ${status}")
endif()
execute_process(COMMAND ${CHECK} ${picture} 576 1024 RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the screenshot is wrong")
endif()
