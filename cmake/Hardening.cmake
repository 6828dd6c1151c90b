# Debian's hardening for optimised builds (what dpkg-buildflags gives a
# package with hardening=+all): fortified C library calls, stack protector,
# read-only relocations bound at start, position-independent executables.
#
# Applied when the build type is optimised (Release, RelWithDebInfo,
# MinSizeRel: _FORTIFY_SOURCE needs the optimiser), the build is not the
# sanitizer build (the sanitizers bring their own checks), and the caller set
# no flags of their own: a CXXFLAGS/LDFLAGS environment at the first
# configuration, or -DCMAKE_CXX_FLAGS/-DCMAKE_EXE_LINKER_FLAGS, as Debian's
# own packaging does, leaves the choice to the caller. DRAVONTILE_HARDENING
# turns it off altogether.
option(DRAVONTILE_HARDENING "Build optimised binaries with Debian's hardening flags" ON)

# A build without a type has no optimisation and so no fortification; the
# package is built from the README's plain configure line.
get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(NOT multi_config AND NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CXX_FLAGS)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type (default RelWithDebInfo)" FORCE)
endif()

set(DRAVONTILE_HARDENED OFF)
if(DRAVONTILE_HARDENING AND NOT DRAVONTILE_SANITIZE AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$"
   AND NOT CMAKE_CXX_FLAGS AND NOT CMAKE_EXE_LINKER_FLAGS)
  set(DRAVONTILE_HARDENED ON)
  # Undefined first: a compiler that defines its own level would otherwise
  # warn about the redefinition, and warnings are errors.
  add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
message(STATUS "Hardened binaries: ${DRAVONTILE_HARDENED}")
