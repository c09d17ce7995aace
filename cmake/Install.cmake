# What `cmake --install` puts in place besides the two programs (installed
# by their own folders): the desktop menu entry, the icon in the sizes desktops look for and
# the manual page of the trace tool.
include(GNUInstallDirs)

set(RASTREL_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
set(RASTREL_ICON_SIZES 16 22 24 32 48 64 128 256)
set(RASTREL_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(FILES ${RASTREL_DATA_DIR}/rastrel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${RASTREL_DATA_DIR}/rastrel.svg DESTINATION ${RASTREL_ICON_DIR}/scalable/apps)

# The bitmap icons are rendered from the SVG at build time.
find_program(RASTREL_RSVG_CONVERT rsvg-convert)
if(NOT RASTREL_RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert (Debian package librsvg2-bin) is needed to render the icons")
endif()
set(rastrel_icon_pngs)
foreach(size IN LISTS RASTREL_ICON_SIZES)
  set(png ${PROJECT_BINARY_DIR}/icons/${size}x${size}/rastrel.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${RASTREL_RSVG_CONVERT} --width=${size} --height=${size} --output=${png}
            ${RASTREL_DATA_DIR}/rastrel.svg
    DEPENDS ${RASTREL_DATA_DIR}/rastrel.svg
    COMMENT "Rendering the ${size}x${size} icon"
    VERBATIM)
  list(APPEND rastrel_icon_pngs ${png})
  install(FILES ${png} DESTINATION ${RASTREL_ICON_DIR}/${size}x${size}/apps)
endforeach()

# Manual pages are installed compressed, as Debian keeps them.
set(rastrel_man_page ${PROJECT_BINARY_DIR}/man/rastrel-trace.1.gz)
add_custom_command(
  OUTPUT ${rastrel_man_page}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/rastrel-trace.1 ${PROJECT_BINARY_DIR}/man
  COMMAND gzip -9 -n -f ${PROJECT_BINARY_DIR}/man/rastrel-trace.1
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/rastrel-trace.1
  COMMENT "Compressing the manual page"
  VERBATIM)
install(FILES ${rastrel_man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

add_custom_target(rastrel_install_data ALL DEPENDS ${rastrel_icon_pngs} ${rastrel_man_page})
