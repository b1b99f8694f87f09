# Builds that repeat byte for byte: the same commit gives the same binaries and the same package
# in any folder on any day. Every moment written into them is SOURCE_DATE_EPOCH: the caller's,
# else the time of the commit, else the date of the changelog's last entry (a tree without git).
# It is taken at each configure, which every make target runs. Paths are written relative to
# the source and build folders.
option(WENDLE_REPRODUCIBLE "Repeatable builds: SOURCE_DATE_EPOCH and folder-free paths" OFF)
if(NOT WENDLE_REPRODUCIBLE)
  return()
endif()

set(epoch "$ENV{SOURCE_DATE_EPOCH}")
if(epoch STREQUAL "")
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE git_failed ERROR_QUIET)
    if(git_failed)
      set(epoch "")
    endif()
  endif()
endif()
if(epoch STREQUAL "")
  find_program(WENDLE_PARSECHANGELOG dpkg-parsechangelog)
  if(WENDLE_PARSECHANGELOG)
    execute_process(COMMAND ${WENDLE_PARSECHANGELOG} -l ${PROJECT_SOURCE_DIR}/packaging/changelog
                            -STimestamp
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
endif()
if(NOT epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "No SOURCE_DATE_EPOCH: not a git checkout, and packaging/changelog gives no "
                      "date (dpkg-parsechangelog is in dpkg-dev). Set SOURCE_DATE_EPOCH yourself.")
endif()
set(WENDLE_SOURCE_DATE_EPOCH ${epoch})
message(STATUS "SOURCE_DATE_EPOCH: ${WENDLE_SOURCE_DATE_EPOCH}")

# Tools run by the build see it, rcc above all, which otherwise writes each file's modification
# time into the resources. A new epoch changes the command lines, so Ninja runs them again.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
             "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${WENDLE_SOURCE_DATE_EPOCH}")
# And cpack, for the times in the package's archives and of its files.
set(WENDLE_CPACK_EPOCH_FILE ${PROJECT_BINARY_DIR}/packaging/source-date-epoch.cmake)
file(CONFIGURE OUTPUT ${WENDLE_CPACK_EPOCH_FILE}
     CONTENT "set(ENV{SOURCE_DATE_EPOCH} @WENDLE_SOURCE_DATE_EPOCH@)\n" @ONLY)

# The last matching map wins, so the build folder is named even when it lies in the sources.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
