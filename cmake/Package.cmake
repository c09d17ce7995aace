# The Debian package, built by CPack (tools/package): the programs, the menu
# entry, the icons and the manual page under /usr, depending on the shared
# libraries the programs link to as dpkg-shlibdeps finds them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rastrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teach raster scan conversion of lines and circles")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Rastrel developers")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Rastrel draws straight lines (direct evaluation of the line equation, the
digital differential analyser and Bresenham's algorithm) and midpoint circles
with eight-way symmetry pixel by pixel, one pixel wide or with two thick pens,
on a canvas with Cartesian axes.

rastrel-trace prints the pixels and the decision values of the same drawing.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
