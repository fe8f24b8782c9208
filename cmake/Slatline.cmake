# slatline_library(NAME "DIR[;DIR...]" [PUBLIC DEPS...] [PRIVATE DEPS...]): a
# library of every .cpp in the folders, with the repository root as the
# include root: static, or shared with BUILD_SHARED_LIBS. A shared library
# carries the project's version and its major number as its SONAME, and
# exports only what the installed headers declare (they ask for default
# visibility; everything else is hidden). PUBLIC dependencies are those its
# public headers include; PRIVATE ones only its sources use. A folder without
# sources yet gives an interface library, so later layers can link it. With
# SLATLINE_LIBRARY_KIND set to OBJECT (or STATIC), the library is of that kind
# whatever BUILD_SHARED_LIBS says; with OBJECT every object file is linked into
# each program, which keeps files that only hold static registrars. A
# program's own application object (the_app.cpp) belongs to that program, not
# to the library.
function(slatline_library name dirs)
  cmake_parse_arguments(PARSE_ARGV 2 dep "" "" "PUBLIC;PRIVATE")
  set(sources)
  foreach(dir IN LISTS dirs)
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/the_app\\.cpp$")
  if(sources)
    add_library(${name} ${SLATLINE_LIBRARY_KIND} ${sources})
    # Installed, a shared library finds the others beside it, wherever the prefix is.
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden INSTALL_RPATH $ORIGIN
                                             VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
    target_link_libraries(${name} PUBLIC ${dep_PUBLIC} PRIVATE ${dep_PRIVATE})
    if(BUILD_SHARED_LIBS)
      # A function defined where its public declaration is not in sight would
      # be hidden from the programs that call it.
      target_compile_options(${name} PRIVATE -Wmissing-declarations)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
    target_link_libraries(${name} INTERFACE ${dep_PUBLIC} ${dep_PRIVATE})
  endif()
endfunction()

# slatline_test(NAME DIR DEPS...): one GoogleTest program of the .cpp files in
# tests/DIR, its cases registered with CTest one by one.
function(slatline_test name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  set(properties ENVIRONMENT "SLATLINE_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(SLATLINE_SANITIZER_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT_MODIFICATION "${SLATLINE_SANITIZER_ENVIRONMENT}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# slatline_static_runtime(TARGET): a program that shows windows carries the
# C++ runtime inside instead of loading it. The display library brings some
# fifty shared libraries already, and these two (the C++ library and its
# unwinder) would add a fifth of the symbols the loader binds at start.
# Sanitizer and fuzzing builds keep the shared runtime their tools expect, and
# beside shared libraries the program shares theirs.
function(slatline_static_runtime target)
  if(NOT SLATLINE_SANITIZE AND NOT SLATLINE_FUZZ AND NOT BUILD_SHARED_LIBS)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
