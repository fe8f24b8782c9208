# slatline_public_headers: the headers the package installs. They are the
# platform's public headers, as the "public" lines of cmake/include_rules.txt
# name them (platform/base, without such a line, offers all of its own), the
# headers of the control's classes, and every header of the tree those
# include, so the installed set always compiles on its own.
set(slatline_entry_headers listctrl/slatline.h inplace/in_place_edit.h inplace/in_place_button.h
                           toolbar/header_toolbar.h folder/folder_picker.h)
file(GLOB base_headers RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/base/*.h)
list(APPEND slatline_entry_headers ${base_headers})
set(rules ${PROJECT_SOURCE_DIR}/cmake/include_rules.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${rules})
file(STRINGS ${rules} public_lines REGEX "^public ")
foreach(line IN LISTS public_lines)
  string(REGEX MATCH "^public ([^:]+):(.*)$" matched "${line}")
  set(folder ${CMAKE_MATCH_1})
  separate_arguments(names UNIX_COMMAND "${CMAKE_MATCH_2}")
  # Only the platform installs headers: a tool's public headers serve the tree.
  # A host that is not built offers nothing.
  if(NOT folder MATCHES "^platform/" OR (folder STREQUAL "platform/host/sdl" AND NOT TARGET platform_host_sdl))
    continue()
  endif()
  foreach(name IN LISTS names)
    if(name MATCHES "^(.*)/\\*$")
      file(GLOB found RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/${CMAKE_MATCH_1}/*.h)
      list(APPEND slatline_entry_headers ${found})
    else()
      list(APPEND slatline_entry_headers ${folder}/${name})
    endif()
  endforeach()
endforeach()

set(slatline_public_headers)
set(pending ${slatline_entry_headers})
while(pending)
  list(POP_FRONT pending header)
  if(header IN_LIST slatline_public_headers OR NOT EXISTS ${PROJECT_SOURCE_DIR}/${header})
    continue()
  endif()
  list(APPEND slatline_public_headers ${header})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${header})
  file(STRINGS ${PROJECT_SOURCE_DIR}/${header} includes REGEX "^#include \"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
    list(APPEND pending ${included})
  endforeach()
endwhile()

# A shared library exports what the installed headers declare and hides the
# rest, so each installed header asks for its declarations to be seen.
foreach(header IN LISTS slatline_public_headers)
  file(STRINGS ${PROJECT_SOURCE_DIR}/${header} exported REGEX "^#pragma GCC visibility push\\(default\\)$")
  if(NOT exported)
    message(FATAL_ERROR "${header} is installed: put its declarations between "
                        "#pragma GCC visibility push(default) and #pragma GCC visibility pop")
  endif()
endforeach()
