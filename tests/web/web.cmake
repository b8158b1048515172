# The web page in Chromium, once scripts/build-web.sh has built it (into
# STYLEDUEL_WEB_PAGE). Without a page it reports itself skipped; ./run-tests
# builds the page and runs this label on its own.
set(STYLEDUEL_WEB_PAGE ${CMAKE_SOURCE_DIR}/build-web/page CACHE PATH "The built web page the web test opens")
add_test(NAME web.PageInChromium
  COMMAND sh -c "[ -f \"$1/styleduel.html\" ] || { echo \"no web page at $1\"; exit 77; }; exec \"$0\" \"$1\""
          ${CMAKE_CURRENT_LIST_DIR}/run_web_test.sh ${STYLEDUEL_WEB_PAGE})
set_tests_properties(web.PageInChromium PROPERTIES LABELS web SKIP_RETURN_CODE 77 TIMEOUT 600)
