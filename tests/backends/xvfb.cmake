# The window tests need a display: where Xvfb exists, run them (and the
# windowed game) each on a virtual display of its own. Elsewhere they report
# themselves skipped. The display is the canvas's size, so every window a
# test asks for fits it and keeps its size (a larger one shrinks to the
# display, as on a phone).
find_program(XVFB Xvfb)
if(XVFB)
  # Mesa's GL driver leaves allocations behind when it unloads, which the
  # sanitizer build would report as leaks of ours; the headless tests keep
  # leak checking for our code. With no session bus named, SDL's D-Bus use
  # would start X11 autolaunch.
  set(window_environment
      "SDL_VIDEODRIVER=x11;SDL_AUDIODRIVER=dummy;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-home;ASAN_OPTIONS=detect_leaks=0;DBUS_SESSION_BUS_ADDRESS=unix:path=${CMAKE_BINARY_DIR}/no-session-bus")
  # Each run has a server of its own, so runs go side by side; the long ones
  # (whole contests in real time) each run alone and start first (ctest -j
  # runs the costliest first), so no core waits on one started last.
  # A further argument is added to the test's environment.
  function(add_xvfb_test name filter cost)
    add_test(NAME backends.${name}_under_xvfb
      COMMAND ${CMAKE_CURRENT_LIST_DIR}/run_under_xvfb.sh $<TARGET_FILE:test_backends> --gtest_filter=${filter}
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set(environment ${window_environment} ${ARGN})
    set_tests_properties(backends.${name}_under_xvfb PROPERTIES
      ENVIRONMENT "${environment}" COST ${cost} LABELS "window;slow" TIMEOUT 300)
  endfunction()
  # The whole contests in a window check the input and the ads there, not
  # the drawing (the window and windowed-game runs keep SDL's default
  # renderer and compare its pictures): they draw with SDL's software
  # renderer, at the same display rate, for a third of the processor time
  # the GL one takes on the emulated GPU of a display without one.
  set(whole_contest_environment SDL_RENDER_DRIVER=software)
  add_xvfb_test(window "Window*:-WindowedGame.*" 100)
  add_xvfb_test(windowed_game "WindowedGame.*:-WindowedGame.ReplaysAKeptContestToItsOwnSummaryLine" 200)
  # A kept contest replayed in the window, as long as the contest was.
  add_xvfb_test(windowed_replay "WindowedGame.ReplaysAKeptContestToItsOwnSummaryLine" 1000 ${whole_contest_environment})
  # The whole game in a window, played by SDL events, in a process of its own:
  # the window-manager test after it in one process does not finish under ctest.
  add_xvfb_test(game_window "GameWindow*" 200)
  # A whole contest by keyboard alone: keys from the X server's test
  # extension through xdotool, in a process of its own.
  add_xvfb_test(keyboard_contest "KeyboardContest*" 1000 ${whole_contest_environment})
endif()
