# The window tests need a display: where xvfb-run exists, run them (and the
# windowed game) under a virtual one. Elsewhere they report themselves skipped.
# The display is the canvas's size, so every window a test asks for fits it
# and keeps its size (a larger one shrinks to the display, as on a phone).
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME backends.window_under_xvfb
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1080x1920x24"
            $<TARGET_FILE:test_backends> --gtest_filter=Window*
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  # Mesa's GL driver leaves allocations behind when it unloads, which the
  # sanitizer build would report as leaks of ours; the headless tests keep
  # leak checking for our code. With no session bus named, SDL's D-Bus use
  # would start X11 autolaunch.
  set_tests_properties(backends.window_under_xvfb PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=x11;SDL_AUDIODRIVER=dummy;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-home;ASAN_OPTIONS=detect_leaks=0;DBUS_SESSION_BUS_ADDRESS=unix:path=${CMAKE_BINARY_DIR}/no-session-bus"
    # xvfb-run picks its display number racily, so runs take turns; being
    # long and in a row, they start first (ctest -j runs the costliest first).
    RESOURCE_LOCK xvfb
    COST 1000
    LABELS "window;slow"
    TIMEOUT 300)
  # The whole game in a window, played by SDL events, in a process of its own:
  # the window-manager test after it in one process does not finish under ctest.
  add_test(NAME backends.game_window_under_xvfb
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1080x1920x24"
            $<TARGET_FILE:test_backends> --gtest_filter=GameWindow*
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  get_test_property(backends.window_under_xvfb ENVIRONMENT window_environment)
  set_tests_properties(backends.game_window_under_xvfb PROPERTIES
    ENVIRONMENT "${window_environment}"
    RESOURCE_LOCK xvfb
    COST 1000
    LABELS "window;slow"
    TIMEOUT 300)
  # A whole contest by keyboard alone: keys from the X server's test
  # extension through xdotool, in a process of its own.
  add_test(NAME backends.keyboard_contest_under_xvfb
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1080x1920x24"
            $<TARGET_FILE:test_backends> --gtest_filter=KeyboardContest*
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(backends.keyboard_contest_under_xvfb PROPERTIES
    ENVIRONMENT "${window_environment}"
    RESOURCE_LOCK xvfb
    COST 1000
    LABELS "window;slow"
    TIMEOUT 300)
endif()
