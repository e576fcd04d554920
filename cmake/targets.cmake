# One folder is one target, named after its path: runtime/world is runtime_world. A target's sources
# are the .cpp files of its folder and of the folders below that which have no CMakeLists.txt.

macro(_ostrane_name_and_sources)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" target ${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  file(GLOB others RELATIVE ${PROJECT_SOURCE_DIR} */CMakeLists.txt)
  foreach(other IN LISTS others)
    cmake_path(REMOVE_FILENAME other)
    list(FILTER sources EXCLUDE REGEX "/${other}")
  endforeach()
endmacro()

# Links third-party packages, given by their pkg-config names, without passing their headers on.
function(_ostrane_link_packages target)
  if(ARGN)
    pkg_check_modules(${target}_packages REQUIRED QUIET IMPORTED_TARGET ${ARGN})
    target_link_libraries(${target} PRIVATE PkgConfig::${target}_packages)
  endif()
endfunction()

# Adds each folder directly below this one that has a CMakeLists.txt.
macro(ostrane_add_subfolders)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH subfolder)
    add_subdirectory(${subfolder})
  endforeach()
endmacro()

# ostrane_library([USES lower targets...] [PACKAGES pkg-config names...])
function(ostrane_library)
  cmake_parse_arguments(arg "" "" "USES;PACKAGES" ${ARGN})
  _ostrane_name_and_sources()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${arg_USES})
  _ostrane_link_packages(${target} ${arg_PACKAGES})
endfunction()

# ostrane_program(name [USES targets...] [PACKAGES pkg-config names...])
function(ostrane_program name)
  cmake_parse_arguments(arg "" "" "USES;PACKAGES" ${ARGN})
  _ostrane_name_and_sources()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${arg_USES})
  _ostrane_link_packages(${name} ${arg_PACKAGES})
endfunction()

# ostrane_tests([USES targets...] [PACKAGES pkg-config names...]). CTest labels them by folder.
function(ostrane_tests)
  cmake_parse_arguments(arg "" "" "USES;PACKAGES" ${ARGN})
  _ostrane_name_and_sources()
  add_executable(${target} ${sources})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  # Assertion macros are slow to optimise, and the code under test is optimised already.
  target_compile_options(${target} PRIVATE -O0)
  target_link_libraries(${target} PRIVATE ${arg_USES} tests_support GTest::gmock_main)
  _ostrane_link_packages(${target} ${arg_PACKAGES})
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS ${folder})
endfunction()
