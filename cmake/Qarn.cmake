# qarn_library(<target> DIRS <folder>... [LIBS <lib>...] [PCH <header>] [SHARED])
# Every .cpp/.h under the folders belongs to the target, so adding a unit needs
# no edit here.
function(qarn_library target)
  cmake_parse_arguments(Q "SHARED" "PCH" "DIRS;LIBS" ${ARGN})
  set(files)
  foreach(d IN LISTS Q_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.h
      ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.qrc)
    list(APPEND files ${found})
  endforeach()
  if(Q_SHARED)
    add_library(${target} SHARED ${files})
  else()
    add_library(${target} STATIC ${files})
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${Q_LIBS})
  if(Q_PCH)
    target_precompile_headers(${target} PRIVATE ${Q_PCH})
  endif()
endfunction()

# qarn_test(<target> DIRS <folder>... LIBS <lib>...)
# One GoogleTest binary per library; every test runs in its own process with
# the offscreen platform and a fresh home folder (see tests/support).
function(qarn_test target)
  cmake_parse_arguments(Q "" "" "DIRS;LIBS" ${ARGN})
  set(files)
  foreach(d IN LISTS Q_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.h
      ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.qrc)
    list(APPEND files ${found})
  endforeach()
  add_executable(${target} ${files})
  target_link_libraries(${target} PRIVATE qarn_test_support ${Q_LIBS})
  target_precompile_headers(${target} REUSE_FROM qarn_test_support)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
