# Run at install time: copies each icon the art pack drew (AppIcon/StyleDuel_<size>.png)
# into the icon theme's folder of its size, named after the application id.
file(GLOB icons "${STYLEDUEL_ART_DIR}/AppIcon/StyleDuel_*.png")
if(NOT icons)
  message(FATAL_ERROR "no application icons in ${STYLEDUEL_ART_DIR}/AppIcon: build the art pack first")
endif()
foreach(icon ${icons})
  string(REGEX REPLACE ".*_([0-9]+)\\.png$" "\\1" size "${icon}")
  file(INSTALL "${icon}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${STYLEDUEL_ICON_DIR}/${size}x${size}/apps"
       RENAME "${STYLEDUEL_APP_ID}.png")
endforeach()
