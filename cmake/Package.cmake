# The Debian package, built by CPack (tools/package, which applies Debian's
# build flags): the programs, the menu entry, the scenario file type, the
# AppStream metadata, the icons, the manual pages, the changelog and the
# copyright under /usr, depending on the shared libraries the programs link to
# as dpkg-shlibdeps finds them and on the icon theme the window icon is looked
# up in.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rastrel)
set(CPACK_PACKAGE_VERSION ${RASTREL_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teach raster scan conversion of lines and circles")
set(CPACK_PACKAGE_CONTACT "${RASTREL_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Debian revision: the package version is RASTREL_PACKAGE_VERSION, as the changelog says.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${RASTREL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${RASTREL_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Rastrel draws straight lines (direct evaluation of the line equation, the
digital differential analyser and Bresenham's algorithm) and midpoint circles
with eight-way symmetry pixel by pixel, one pixel wide or with two thick pens,
on a canvas with Cartesian axes.

rastrel-trace prints the pixels and the decision values of the same drawing.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Added to what dpkg-shlibdeps finds: QIcon::fromTheme finds the program's
# icon only through hicolor's index.theme.
set(CPACK_DEBIAN_PACKAGE_DEPENDS hicolor-icon-theme)

include(CPack)
