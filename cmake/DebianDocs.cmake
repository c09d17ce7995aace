# The two files Debian keeps in /usr/share/doc/<package>/ of every package:
# changelog.Debian.gz, whose one entry names the package's version and what it
# was built from, and copyright, in the machine-readable format, made from the
# LICENSE file at the top of the sources.
set(RASTREL_PACKAGE_VERSION ${RASTREL_VERSION}-1)  # the first (and only) Debian revision
set(rastrel_debian_dir ${PROJECT_BINARY_DIR}/debian)

configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.Debian.in ${rastrel_debian_dir}/changelog.Debian @ONLY)
set(rastrel_changelog_gz ${rastrel_debian_dir}/gz/changelog.Debian.gz)
add_custom_command(
  OUTPUT ${rastrel_changelog_gz}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${rastrel_debian_dir}/gz
  COMMAND ${CMAKE_COMMAND} -E copy ${rastrel_debian_dir}/changelog.Debian ${rastrel_debian_dir}/gz
  COMMAND gzip -9 -n -f ${rastrel_debian_dir}/gz/changelog.Debian
  DEPENDS ${rastrel_debian_dir}/changelog.Debian
  COMMENT "Compressing the Debian changelog"
  VERBATIM)

# The licence's text, from its permission notice on, as a paragraph of the
# copyright file: each line indented by one space, an empty line as " .".
set(rastrel_license ${PROJECT_SOURCE_DIR}/LICENSE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${rastrel_license})
file(READ ${rastrel_license} rastrel_license_text)
if(NOT rastrel_license_text MATCHES "Copyright \\(c\\) ([^\n]+)\n+(Permission is hereby granted.*)$")
  message(FATAL_ERROR "LICENSE: no copyright line followed by the permission notice")
endif()
set(RASTREL_COPYRIGHT "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" rastrel_license_text)
string(REPLACE "\n\n" "\n.\n" rastrel_license_text "${rastrel_license_text}")
string(REPLACE "\n" "\n " RASTREL_LICENSE_PARAGRAPH " ${rastrel_license_text}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${rastrel_debian_dir}/copyright @ONLY)

install(FILES ${rastrel_changelog_gz} ${rastrel_debian_dir}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# What lintian is told to let pass, each with the reason beside it.
install(FILES ${PROJECT_SOURCE_DIR}/data/rastrel.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME rastrel)
set(rastrel_debian_docs ${rastrel_changelog_gz})
