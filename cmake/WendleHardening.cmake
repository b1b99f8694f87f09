# The release build and the package get the compiler and linker flags Debian builds its own
# packages with, from dpkg-buildflags, so that they follow Debian's policy as it changes:
# fortified functions, strong stack protector, format checks, full RELRO with immediate
# binding. Two steps beyond Debian 12's: fortification at level 3 and stack clash protection.
# The optimisation level stays the preset's, no debug information is made (the package ships
# stripped), and the paths written into the binaries are WendleReproducible's to map.
option(WENDLE_HARDENING "Build with Debian's hardening flags from dpkg-buildflags" OFF)
if(NOT WENDLE_HARDENING)
  return()
endif()

find_program(WENDLE_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT WENDLE_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "WENDLE_HARDENING needs dpkg-buildflags (Debian package dpkg-dev)")
endif()

# wendle_buildflags(OUT NAME): the flags dpkg-buildflags gives for NAME (CXXFLAGS, ...) as a list.
function(wendle_buildflags out name)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${WENDLE_DPKG_BUILDFLAGS} --get ${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g|O.*|ffile-prefix-map=.*)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

wendle_buildflags(wendle_cppflags CPPFLAGS)
wendle_buildflags(wendle_cxxflags CXXFLAGS)
wendle_buildflags(wendle_ldflags LDFLAGS)
# Level 2 checks a copy at run time only where the size of the buffer is known when compiling;
# in Wendle the compiler already proves every such copy safe, so no check is left at all. Level
# 3 (GCC 12, glibc 2.34) also checks copies into buffers whose size is known only when running.
list(TRANSFORM wendle_cppflags REPLACE "^-D_FORTIFY_SOURCE=2$" "-D_FORTIFY_SOURCE=3")
# Stack clash protection: GCC has it, the dpkg-buildflags of Debian 12 does not give it.
# (Control-flow protection would be useless here: Debian 12's C runtime objects lack the marks,
# so no program linked with them is marked.)
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-fstack-clash-protection WENDLE_HAS_STACK_CLASH_PROTECTION)
if(WENDLE_HAS_STACK_CLASH_PROTECTION)
  list(APPEND wendle_cxxflags -fstack-clash-protection)
endif()
add_compile_options(${wendle_cppflags} ${wendle_cxxflags})
add_link_options(${wendle_ldflags})
list(JOIN wendle_cppflags " " cppflags)
list(JOIN wendle_cxxflags " " cxxflags)
list(JOIN wendle_ldflags " " ldflags)
message(STATUS "Hardening: ${cppflags} ${cxxflags}; linker: ${ldflags}")
