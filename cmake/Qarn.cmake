# qarn_include_root(<target> <lib> <folder>...)
# A library sees its own folders and those of the libraries it links, no more: its
# include root (build/include/<target>) holds links to its own folders only, and it
# passes that root on to whoever links it. A folder that includes another one it may
# not use fails to compile (the layer check in tests/layers names the rule it broke).
function(qarn_include_root target lib)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  foreach(d IN LISTS ARGN)
    get_filename_component(parent ${root}/${d} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${root}/${d})
      file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${d} ${root}/${d} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${lib} PUBLIC ${root})
endfunction()

# qarn_library(<target> DIRS <folder>... [LIBS <lib>...] [PCH <header>] [SHARED] [REGISTERS])
# Every .cpp/.h under the folders belongs to the target, so adding a unit needs
# no edit here. LIBS are the libraries the folder may use (docs/CONVENTIONS.md):
# they give it their headers as well as their code.
# REGISTERS: the folder registers classes by name from static initialisers (screens,
# menu handlers, worksheet collections, pre-fill handlers). Such a file is referenced by
# nothing, so a plain static archive would let the linker drop it; whoever links
# <target> gets every object of the archive (<target> is an interface over
# <target>_objs linked whole).
function(qarn_library target)
  cmake_parse_arguments(Q "SHARED;REGISTERS" "PCH" "DIRS;LIBS" ${ARGN})
  set(files)
  foreach(d IN LISTS Q_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.h
      ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.qrc)
    list(APPEND files ${found})
  endforeach()
  set(lib ${target})
  if(Q_REGISTERS)
    set(lib ${target}_objs)
  endif()
  if(Q_SHARED)
    add_library(${lib} SHARED ${files})
  else()
    add_library(${lib} STATIC ${files})
  endif()
  qarn_include_root(${target} ${lib} ${Q_DIRS})
  target_link_libraries(${lib} PUBLIC ${Q_LIBS})
  if(Q_PCH)
    target_precompile_headers(${lib} PRIVATE ${Q_PCH})
  endif()
  if(Q_REGISTERS)
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endif()
endfunction()

# qarn_test(<target> DIRS <folder>... LIBS <lib>... [PER_PROCESS])
# One GoogleTest binary per library, with the offscreen platform and a fresh home folder
# (see tests/support). ctest runs each binary in shards of about eight test files, so that
# a slow machine starts a few dozen processes instead of thousands and the largest
# binaries still spread over every processor. PER_PROCESS (or QARN_TEST_PER_PROCESS for
# all) makes every test one ctest test in its own process: for a binary whose tests still
# leave process-wide state behind for the next.
function(qarn_test target)
  cmake_parse_arguments(Q "PER_PROCESS" "" "DIRS;LIBS" ${ARGN})
  set(files)
  set(units 0)
  foreach(d IN LISTS Q_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.h
      ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.qrc)
    list(APPEND files ${found})
    file(GLOB_RECURSE tests ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*Test.cpp)
    list(LENGTH tests count)
    math(EXPR units "${units} + ${count}")
  endforeach()
  add_executable(${target} ${files})
  target_link_libraries(${target} PRIVATE qarn_test_support ${Q_LIBS})
  target_precompile_headers(${target} REUSE_FROM qarn_test_support)
  if(QARN_TEST_PER_PROCESS OR Q_PER_PROCESS)
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      DISCOVERY_TIMEOUT 60)
    return()
  endif()
  math(EXPR shards "(${units} + 7) / 8")
  if(shards LESS 1)
    set(shards 1)
  endif()
  math(EXPR last "${shards} - 1")
  foreach(i RANGE ${last})
    add_test(NAME ${target}/${i} COMMAND ${target} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${target}/${i} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}")
  endforeach()
endfunction()
