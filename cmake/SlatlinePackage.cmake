# The installed package: the control's and the platform's libraries, their
# public headers, a CMake package (find_package(Slatline) giving Slatline::
# targets) and a pkg-config file, all at the project's version.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The version header, generated from project(VERSION).
configure_file(${PROJECT_SOURCE_DIR}/cmake/slatline_version.h.in ${PROJECT_BINARY_DIR}/generated/slatline_version.h @ONLY)
add_library(slatline_version INTERFACE)
target_include_directories(slatline_version INTERFACE $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/generated>)

# The installed libraries as "target=name", the users of a library before the
# libraries it uses, which is also the order a static link wants. Each is
# Slatline::name, libslatline_name.a. A folder with no sources yet (an
# interface library) is left out until it has some.
set(slatline_package_libraries
    slatline_toolbar=toolbar
    slatline_folder=folder
    slatline_listctrl=listctrl
    slatline_inplace=inplace
    platform_main=main
    platform_framework=framework
    platform_access=access
    platform_shell=shell
    platform_controls=controls
    platform_user=user
    platform_host_sdl=host_sdl
    platform_host_headless=host_headless
    platform_gdi=gdi
    platform_base=base)
# The pkg-config modules the libraries link, as "PREFIX=module".
set(slatline_package_modules PIXMAN=pixman-1 FREETYPE=freetype2 FONTCONFIG=fontconfig PNG=libpng HARFBUZZ=harfbuzz
    FRIBIDI=fribidi ICU=icu-uc
    SYSTEMD=libsystemd)
if(TARGET platform_host_sdl)
  list(APPEND slatline_package_modules SDL2=sdl2 X11=x11 XEXT=xext)
endif()

set(slatline_header_root ${CMAKE_INSTALL_INCLUDEDIR}/slatline)
set(slatline_installed)
# The pkg-config modules' libraries: the SDL host and the platform's main in
# slatline-sdl, the headless host in slatline-headless, the rest in slatline.
set(slatline_pc_libs_slatline)
set(slatline_pc_libs_sdl)
set(slatline_pc_libs_headless)
foreach(entry IN LISTS slatline_package_libraries)
  string(REPLACE "=" ";" pair ${entry})
  list(GET pair 0 target)
  list(GET pair 1 name)
  if(NOT TARGET ${target})
    continue()
  endif()
  # The same name inside the tree, so examples build alike in the tree and
  # against the installed package.
  add_library(Slatline::${name} ALIAS ${target})
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    continue()
  endif()
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${name} OUTPUT_NAME slatline_${name})
  target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:${slatline_header_root}>)
  list(APPEND slatline_installed ${target})
  if(name MATCHES "^(main|host_sdl)$")
    string(APPEND slatline_pc_libs_sdl " -lslatline_${name}")
  elseif(name STREQUAL "host_headless")
    string(APPEND slatline_pc_libs_headless " -lslatline_${name}")
  else()
    string(APPEND slatline_pc_libs_slatline " -lslatline_${name}")
  endif()
endforeach()
# Programs built against the package get the language level the headers need.
target_compile_features(platform_base PUBLIC cxx_std_20)

install(TARGETS ${slatline_installed} EXPORT SlatlineTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})

# The public headers, under their paths in the tree.
include(cmake/SlatlinePublicHeaders.cmake)
foreach(header IN LISTS slatline_public_headers)
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/${header} DESTINATION ${slatline_header_root}/${folder})
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/generated/slatline_version.h DESTINATION ${slatline_header_root})

# The CMake package.
set(slatline_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Slatline)
install(EXPORT SlatlineTargets NAMESPACE Slatline:: DESTINATION ${slatline_cmake_dir})
string(REPLACE ";" " " SLATLINE_PACKAGE_PKG_MODULES "${slatline_package_modules}")
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/SlatlineConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/package/SlatlineConfig.cmake INSTALL_DESTINATION ${slatline_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/SlatlineConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/package/SlatlineConfig.cmake ${PROJECT_BINARY_DIR}/package/SlatlineConfigVersion.cmake
        DESTINATION ${slatline_cmake_dir})

# The pkg-config modules. The libraries they link come after the module's own
# libraries: in the flags of a static build, or only when linking statically
# (Requires.private) beside shared libraries, whose headers do not need them.
set(slatline_pc_modules_platform)
set(slatline_pc_modules_sdl)
foreach(module IN LISTS slatline_package_modules)
  string(REGEX REPLACE "^[^=]*=" "" name ${module})
  if(module MATCHES "^(SDL2|X11)=")
    list(APPEND slatline_pc_modules_sdl ${name})
  else()
    list(APPEND slatline_pc_modules_platform ${name})
  endif()
endforeach()
# The prefix is found from the file's own place, so the package can be moved
# or installed with cmake --install --prefix.
file(RELATIVE_PATH SLATLINE_PC_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" SLATLINE_PC_PREFIX ${SLATLINE_PC_PREFIX})

# slatline_pc_module(NAME DESCRIPTION LIBS [REQUIRES MODULES...] [LINKS MODULES...]):
# one .pc file, installed. REQUIRES are Slatline's own modules it builds on,
# LINKS the outside libraries its libraries link.
function(slatline_pc_module name description libs)
  cmake_parse_arguments(PARSE_ARGV 3 pc "" "" "REQUIRES;LINKS")
  set(SLATLINE_PC_NAME ${name})
  set(SLATLINE_PC_DESCRIPTION ${description})
  set(SLATLINE_PC_LIBS "${libs}")
  set(requires ${pc_REQUIRES})
  set(private)
  if(BUILD_SHARED_LIBS)
    set(private ${pc_LINKS})
  else()
    list(APPEND requires ${pc_LINKS})
  endif()
  string(REPLACE ";" " " SLATLINE_PC_REQUIRES "${requires}")
  string(REPLACE ";" " " SLATLINE_PC_REQUIRES_PRIVATE "${private}")
  configure_file(${PROJECT_SOURCE_DIR}/cmake/slatline.pc.in ${PROJECT_BINARY_DIR}/package/${name}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/package/${name}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()

slatline_pc_module(slatline "An editable list control and the small desktop platform under it"
                   "${slatline_pc_libs_slatline}" LINKS ${slatline_pc_modules_platform})
slatline_pc_module(slatline-headless "Slatline's headless host, for tests and scripted runs"
                   "${slatline_pc_libs_headless}" REQUIRES slatline)
if(TARGET platform_host_sdl)
  slatline_pc_module(slatline-sdl "Slatline's SDL host and the platform's main, for programs in real windows"
                     "${slatline_pc_libs_sdl}" REQUIRES slatline LINKS ${slatline_pc_modules_sdl})
endif()
