# What `cmake --install` puts in place besides the two programs (installed by
# their own folders): the desktop menu entry, the file type of scenario files,
# the AppStream metadata for software centres, the icon in the sizes desktops
# look for, the manual pages, and the changelog and copyright that Debian keeps
# with every package.
include(GNUInstallDirs)

# Who makes Rastrel and where it lives. The homepage is a placeholder on a
# domain reserved for examples until the project has one of its own; the
# AppStream id is its reversed name.
set(RASTREL_MAINTAINER "Rastrel developers <rastrel@users.noreply.rastrel.example>")
set(RASTREL_HOMEPAGE "https://rastrel.example.org/")
set(RASTREL_APP_ID org.example.rastrel.Rastrel)

set(RASTREL_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
set(RASTREL_ICON_SIZES 16 22 24 32 48 64 128 256)
set(RASTREL_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

install(FILES ${RASTREL_DATA_DIR}/rastrel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${RASTREL_DATA_DIR}/rastrel.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME rastrel.xml)
configure_file(${RASTREL_DATA_DIR}/rastrel.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/metainfo/${RASTREL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/metainfo/${RASTREL_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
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
set(rastrel_man_pages)
foreach(page rastrel.1 rastrel-trace.1)
  set(gz ${PROJECT_BINARY_DIR}/man/${page}.gz)
  add_custom_command(
    OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/${page} ${PROJECT_BINARY_DIR}/man
    COMMAND gzip -9 -n -f ${PROJECT_BINARY_DIR}/man/${page}
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/${page}
    COMMENT "Compressing the manual page ${page}"
    VERBATIM)
  list(APPEND rastrel_man_pages ${gz})
  install(FILES ${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/DebianDocs.cmake)

add_custom_target(rastrel_install_data ALL
                  DEPENDS ${rastrel_icon_pngs} ${rastrel_man_pages} ${rastrel_debian_docs})
