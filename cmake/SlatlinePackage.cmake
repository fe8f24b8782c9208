# The installed package: the control's and the platform's libraries, their
# public headers, a CMake package (find_package(Slatline) giving Slatline::
# targets) and a pkg-config file, all at the project's version.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The version header, generated from project(VERSION).
configure_file(${CMAKE_SOURCE_DIR}/cmake/slatline_version.h.in ${CMAKE_BINARY_DIR}/generated/slatline_version.h @ONLY)
add_library(slatline_version INTERFACE)
target_include_directories(slatline_version INTERFACE $<BUILD_INTERFACE:${CMAKE_BINARY_DIR}/generated>)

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
    platform_shell=shell
    platform_controls=controls
    platform_user=user
    platform_host_sdl=host_sdl
    platform_host_headless=host_headless
    platform_gdi=gdi
    platform_base=base)
# The pkg-config modules the libraries link, as "PREFIX=module".
set(slatline_package_modules PIXMAN=pixman-1 FREETYPE=freetype2 FONTCONFIG=fontconfig PNG=libpng)
if(TARGET platform_host_sdl)
  list(APPEND slatline_package_modules SDL2=sdl2 X11=x11 XEXT=xext)
endif()

set(slatline_header_root ${CMAKE_INSTALL_INCLUDEDIR}/slatline)
set(slatline_installed)
set(slatline_pc_libs)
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
  string(APPEND slatline_pc_libs " -lslatline_${name}")
endforeach()
# Programs built against the package get the language level the headers need.
target_compile_features(platform_base PUBLIC cxx_std_20)

install(TARGETS ${slatline_installed} EXPORT SlatlineTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})

# The public headers, under their paths in the tree.
include(cmake/SlatlinePublicHeaders.cmake)
foreach(header IN LISTS slatline_public_headers)
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${CMAKE_SOURCE_DIR}/${header} DESTINATION ${slatline_header_root}/${folder})
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/generated/slatline_version.h DESTINATION ${slatline_header_root})

# The CMake package.
set(slatline_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Slatline)
install(EXPORT SlatlineTargets NAMESPACE Slatline:: DESTINATION ${slatline_cmake_dir})
string(REPLACE ";" " " SLATLINE_PACKAGE_PKG_MODULES "${slatline_package_modules}")
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/SlatlineConfig.cmake.in
                              ${CMAKE_BINARY_DIR}/package/SlatlineConfig.cmake INSTALL_DESTINATION ${slatline_cmake_dir})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/SlatlineConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/package/SlatlineConfig.cmake ${CMAKE_BINARY_DIR}/package/SlatlineConfigVersion.cmake
        DESTINATION ${slatline_cmake_dir})

# The pkg-config file: one module, every library in link order.
set(slatline_pc_requires)
foreach(module IN LISTS slatline_package_modules)
  string(REGEX REPLACE "^[^=]*=" "" module ${module})
  list(APPEND slatline_pc_requires ${module})
endforeach()
string(REPLACE ";" " " SLATLINE_PC_REQUIRES "${slatline_pc_requires}")
set(SLATLINE_PC_LIBS "${slatline_pc_libs}")
# The prefix is found from the file's own place, so the package can be moved
# or installed with cmake --install --prefix.
file(RELATIVE_PATH SLATLINE_PC_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" SLATLINE_PC_PREFIX ${SLATLINE_PC_PREFIX})
configure_file(${CMAKE_SOURCE_DIR}/cmake/slatline.pc.in ${CMAKE_BINARY_DIR}/package/slatline.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/package/slatline.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
