# The desktop install test needs Debian's validators (desktop-file-utils and
# appstream, installed by scripts/install-deps.sh).
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(DESKTOP_FILE_VALIDATE AND APPSTREAMCLI)
  add_test(NAME install.DesktopLayoutValidatesAndTheInstalledGameRuns
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/install_test.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  set_tests_properties(install.DesktopLayoutValidatesAndTheInstalledGameRuns PROPERTIES
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy" LABELS quick TIMEOUT 300)
else()
  message(WARNING "desktop-file-validate or appstreamcli missing: the install test is not run")
endif()
