# slatline_public_headers: the headers the package installs. They are the
# entry headers below, for programs that host the control (one not written yet
# is passed over), and every header of the tree those include, so the
# installed set always compiles on its own.
set(slatline_entry_headers
    listctrl/slatline.h
    inplace/in_place_edit.h
    inplace/in_place_button.h
    platform/framework/framework.h
    platform/framework/platform.h
    platform/framework/app_main.h
    platform/user/resources.h
    platform/shell/system_folders.h
    platform/host/headless/headless_host.h
    toolbar/header_toolbar.h
    folder/folder_picker.h)
if(TARGET platform_host_sdl)
  list(APPEND slatline_entry_headers platform/host/sdl/host_choice.h)
endif()

set(slatline_public_headers)
set(pending ${slatline_entry_headers})
while(pending)
  list(POP_FRONT pending header)
  if(header IN_LIST slatline_public_headers OR NOT EXISTS ${CMAKE_SOURCE_DIR}/${header})
    continue()
  endif()
  list(APPEND slatline_public_headers ${header})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${header})
  file(STRINGS ${CMAKE_SOURCE_DIR}/${header} includes REGEX "^#include \"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
    list(APPEND pending ${included})
  endforeach()
endwhile()
