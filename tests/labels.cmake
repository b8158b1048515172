# Labels of the GoogleTest cases, read by ctest after every suite's list of
# discovered tests (STYLEDUEL_SUITE_LISTS names those lists). A test may carry
# several; one that carries none is "quick", the set to run while editing:
#   ctest -L quick        (or: ctest -LE 'slow|soak|window|web')
# A test name is matched against each label's pattern.
set(label_window "^Window")
set(label_screenshots "Screenshots|^VsIntroPixels\\.|^JudgingReferences\\.")
# Runs that kill a game or store process and check what survived: name their
# suites ...CrashSafety or ...Killed.
set(label_crash "CrashSafety\\.|Killed\\.|^FirstRunDefaults\\.ADeathAfter")
set(label_soak "^AutoplaySoak\\.")
# Five seconds and more on the normal build.
set(label_slow "^(MoneyCrashSafety|PurchaseCrashSafety|AutoplaySoak|DataFileFuzz|ContestScreenshots)\\.|^StudioScripts\\.EveryTheme|^Autoplay\\.(Fifty|TheLookbook)|^Replay\\.EachOfAHundred")

foreach(list IN LISTS STYLEDUEL_SUITE_LISTS)
  foreach(test IN LISTS ${list})
    set(labels "")
    foreach(label window screenshots crash soak slow)
      if(test MATCHES "${label_${label}}")
        list(APPEND labels ${label})
      endif()
    endforeach()
    if(NOT labels)
      set(labels quick)
    endif()
    # ctest -j starts the costliest tests first; until a build's first run
    # has timed them, the long runs say so here, so the suite does not end
    # waiting on one started last (the soak is near the end of the list).
    set(cost 1)
    if(labels MATCHES "soak")
      set(cost 1000)
    elseif(labels MATCHES "slow|crash")
      set(cost 100)
    endif()
    set_tests_properties("${test}" PROPERTIES LABELS "${labels}" COST ${cost})
  endforeach()
endforeach()
