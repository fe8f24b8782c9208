# slatline_library(NAME "DIR[;DIR...]" [PUBLIC DEPS...] [PRIVATE DEPS...]): a
# static library of every .cpp in the folders, with the repository root as the
# include root. PUBLIC dependencies are those its public headers include;
# PRIVATE ones only its sources use. A folder without sources yet gives an
# interface library, so later layers can link it. With SLATLINE_LIBRARY_KIND
# set to OBJECT, every object file is linked into each program, which keeps
# files that only hold static registrars. A program's own application object
# (the_app.cpp) belongs to that program, not to the library.
function(slatline_library name dirs)
  cmake_parse_arguments(PARSE_ARGV 2 dep "" "" "PUBLIC;PRIVATE")
  if(NOT SLATLINE_LIBRARY_KIND)
    set(SLATLINE_LIBRARY_KIND STATIC)
  endif()
  set(sources)
  foreach(dir IN LISTS dirs)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/the_app\\.cpp$")
  if(sources)
    add_library(${name} ${SLATLINE_LIBRARY_KIND} ${sources})
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}>)
    target_link_libraries(${name} PUBLIC ${dep_PUBLIC} PRIVATE ${dep_PRIVATE})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE $<BUILD_INTERFACE:${CMAKE_SOURCE_DIR}>)
    target_link_libraries(${name} INTERFACE ${dep_PUBLIC} ${dep_PRIVATE})
  endif()
endfunction()

# slatline_test(NAME DIR DEPS...): one GoogleTest program of the .cpp files in
# tests/DIR, its cases registered with CTest one by one.
function(slatline_test name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  set(properties ENVIRONMENT "SLATLINE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  if(SLATLINE_SANITIZER_ENVIRONMENT)
    list(APPEND properties ENVIRONMENT_MODIFICATION "${SLATLINE_SANITIZER_ENVIRONMENT}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# slatline_static_runtime(TARGET): a program that shows windows carries the
# C++ runtime inside instead of loading it. The display library brings some
# fifty shared libraries already, and these two (the C++ library and its
# unwinder) would add a fifth of the symbols the loader binds at start.
# Sanitizer and fuzzing builds keep the shared runtime their tools expect.
function(slatline_static_runtime target)
  if(NOT SLATLINE_SANITIZE AND NOT SLATLINE_FUZZ)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
