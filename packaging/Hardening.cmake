# Debian's standard hardening for every target, as dpkg-buildflags gives it to
# a package built with DEB_BUILD_MAINT_OPTIONS=hardening=+all: fortified calls
# (_FORTIFY_SOURCE), the stack protector, format checks, and a read-only,
# bound-at-start relocation table (-z relro, -z now). The package check reads
# the result in every ELF file of the package.
#
# Taken from dpkg-buildflags rather than written here, so that the build
# follows what the distribution asks for. Left out: the optimization and the
# debug information, which the build type chooses, and the path map, which
# names the folder dpkg-buildflags runs in. _FORTIFY_SOURCE only means
# something to an optimizing compiler (and an unoptimized build warns about
# it), so a Debug build goes without. The sanitizers bring checks of their own
# and go without all of it.
option(QUORVANE_HARDENING "Build with Debian's hardening flags, from dpkg-buildflags" ON)
find_program(DPKG_BUILDFLAGS_EXECUTABLE dpkg-buildflags)
if(QUORVANE_HARDENING AND NOT QUORVANE_SANITIZE AND DPKG_BUILDFLAGS_EXECUTABLE)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${DPKG_BUILDFLAGS_EXECUTABLE} --get ${kind}
      OUTPUT_VARIABLE flags
      OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    foreach(flag IN LISTS flags)
      if(flag MATCHES "^-O|^-g$|^-ffile-prefix-map=|^-fdebug-prefix-map=")
        continue()
      elseif(kind STREQUAL "LDFLAGS")
        add_link_options(${flag})
      elseif(flag MATCHES "^-D_FORTIFY_SOURCE=")
        add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
      else()
        add_compile_options(${flag})
      endif()
    endforeach()
  endforeach()
endif()
