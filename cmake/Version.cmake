# The version the programs print and the package carries, RASTREL_VERSION:
# the project's version for a release (a commit tagged v<version>), and for a
# build between releases that version with the suffix ~gitYYYYMMDD.HHMMSS.N.HASH
# from the commit's time (UTC), the number of commits up to it and its hash.
# The tilde sorts a snapshot before its release; the date and time sort a later
# commit's snapshot after an earlier one, as dpkg and apt compare versions, and
# the count does so for two commits made in the same second, where the hash
# alone would decide by chance. Outside a git checkout (a source archive) the
# version is the project's.
#
#   -DRASTREL_VERSION_COMMIT=<rev>  the commit whose time and hash make the suffix
#                                   (default HEAD; tools/package-check builds an
#                                   earlier commit's version with it)
#   -DRASTREL_VERSION_OVERRIDE=<v>  a version given outright

find_package(Git QUIET)

# rastrel_git(<out> <args>...): git's output in the source tree, empty when
# git fails; dates in UTC and in English, whatever the machine's settings.
function(rastrel_git out)
  set(${out} "" PARENT_SCOPE)
  if(NOT GIT_EXECUTABLE)
    return()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC LC_ALL=C ${GIT_EXECUTABLE} ${ARGN}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE text ERROR_QUIET RESULT_VARIABLE failed
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT failed)
    set(${out} "${text}" PARENT_SCOPE)
  endif()
endfunction()

set(RASTREL_VERSION_COMMIT HEAD CACHE STRING "The commit whose time and hash make the version's suffix")
set(RASTREL_VERSION_OVERRIDE "" CACHE STRING "The version to build instead of the one from git")

# Only a checkout of this project itself counts, not a repository around it.
rastrel_git(rastrel_top rev-parse --show-toplevel)
if(rastrel_top)
  file(REAL_PATH "${rastrel_top}" rastrel_top)
  file(REAL_PATH "${PROJECT_SOURCE_DIR}" rastrel_source)
  if(NOT rastrel_top STREQUAL rastrel_source)
    set(rastrel_top "")
  endif()
endif()

set(RASTREL_VERSION ${PROJECT_VERSION})
# When and from what the version was made, for the Debian changelog and the
# release in the AppStream metadata: the date (RFC 5322 and the day alone), one
# line saying what was built, and whether it is a release.
string(TIMESTAMP RASTREL_VERSION_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP RASTREL_VERSION_DAY "%Y-%m-%d" UTC)
set(RASTREL_RELEASE_TYPE stable)
set(RASTREL_VERSION_ORIGIN "Built outside git from the sources of version ${PROJECT_VERSION}.")
if(rastrel_top)
  rastrel_git(rastrel_commit_line log -1 --no-show-signature
              "--format=%h %cd" "--date=format-local:%Y%m%d.%H%M%S %Y-%m-%d %a, %d %b %Y %H:%M:%S +0000"
              --abbrev=7 "${RASTREL_VERSION_COMMIT}" --)
  rastrel_git(rastrel_tags tag --points-at "${RASTREL_VERSION_COMMIT}")
  rastrel_git(rastrel_count rev-list --count "${RASTREL_VERSION_COMMIT}" --)
  if(NOT rastrel_commit_line MATCHES "^([0-9a-f]+) ([0-9]+\\.[0-9]+) ([0-9-]+) (.+)$")
    message(FATAL_ERROR "RASTREL_VERSION_COMMIT: '${RASTREL_VERSION_COMMIT}' is not a commit of ${PROJECT_SOURCE_DIR}")
  endif()
  set(rastrel_hash ${CMAKE_MATCH_1})
  set(rastrel_stamp ${CMAKE_MATCH_2})
  set(RASTREL_VERSION_DAY ${CMAKE_MATCH_3})
  set(RASTREL_VERSION_DATE ${CMAKE_MATCH_4})
  string(REPLACE "\n" ";" rastrel_tags "${rastrel_tags}")
  if("v${PROJECT_VERSION}" IN_LIST rastrel_tags)
    set(RASTREL_VERSION_ORIGIN "Release ${PROJECT_VERSION}, commit ${rastrel_hash}.")
  else()
    set(RASTREL_VERSION ${PROJECT_VERSION}~git${rastrel_stamp}.${rastrel_count}.${rastrel_hash})
    set(RASTREL_VERSION_ORIGIN "Snapshot of commit ${rastrel_hash}.")
    set(RASTREL_RELEASE_TYPE development)
  endif()

  # A new commit or checkout changes the version: configure again then.
  foreach(file HEAD logs/HEAD)
    rastrel_git(path rev-parse --path-format=absolute --git-path ${file})
    if(path AND EXISTS "${path}")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
    endif()
  endforeach()
endif()
if(RASTREL_VERSION_OVERRIDE)
  set(RASTREL_VERSION ${RASTREL_VERSION_OVERRIDE})
  set(RASTREL_VERSION_ORIGIN "Version ${RASTREL_VERSION_OVERRIDE}, given when it was built.")
endif()
if(NOT RASTREL_VERSION MATCHES "^[0-9][A-Za-z0-9.+~]*$")
  message(FATAL_ERROR "RASTREL_VERSION: '${RASTREL_VERSION}' is not a version dpkg can compare")
endif()
message(STATUS "Rastrel version ${RASTREL_VERSION}")

# The programs read it from a generated header, rewritten only when it changes.
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in ${PROJECT_BINARY_DIR}/version/Version.h @ONLY)
add_library(rastrel_version INTERFACE)
target_include_directories(rastrel_version INTERFACE ${PROJECT_BINARY_DIR}/version)
