# The real game in a real X window under Xvfb, driven by xdotool key presses
# (tests/window/window_test.sh). The script starts its own Xvfb and reports a
# skip (77) only when Xvfb or xdotool is not installed. Its steps wait for
# frames and screenshots, not for time: on a busy machine the game may run at
# a few frames a second, so the time limit is generous.
find_package(X11 QUIET)
if(X11_FOUND)
  add_executable(velmora_wm_close ${CMAKE_CURRENT_LIST_DIR}/wm_close.c)
  target_link_libraries(velmora_wm_close PRIVATE ${X11_LIBRARIES})
  target_include_directories(velmora_wm_close PRIVATE ${X11_INCLUDE_DIR})
  add_test(NAME window.RealGameUnderXvfb
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/window_test.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(window.RealGameUnderXvfb PROPERTIES
    SKIP_RETURN_CODE 77 TIMEOUT 1800 RUN_SERIAL TRUE LABELS window)
endif()

# No display to reach: a message and a non-zero exit, never an invisible game.
add_test(NAME window.NoDisplayFailsLoudly
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/no_display_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(window.NoDisplayFailsLoudly PROPERTIES TIMEOUT 120 LABELS window)

# A whole run to the clear screen in the real window, fed the N clear golden's
# words (tests/window/clear_test.sh): the score table, the replay saved after
# the clear and its playback from the title. About 20,000 presented frames.
if(X11_FOUND)
  add_test(NAME window.ClearInTheRealWindow
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/clear_test.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(window.ClearInTheRealWindow PROPERTIES
    SKIP_RETURN_CODE 77 TIMEOUT 3000 RUN_SERIAL TRUE LABELS window)
endif()
