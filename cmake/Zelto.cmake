# Warnings are errors on our own targets.
function(zelto_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
  # g++ 12 reports -Wrestrict for plain std::string assignments at -O2 (GCC
  # bug 105329), a false alarm that would only hide real warnings.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
    # With the sanitizers it also reports -Wmaybe-uninitialized inside
    # std::regex's own std::function: the library's code, not ours.
    if(ZELTO_SANITIZE)
      target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
    endif()
  endif()
endfunction()

# zelto_library(name SOURCES ... LIBS ...): a static library of one folder of
# src/, with src/ as its include root.
function(zelto_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  zelto_warnings(${name})
endfunction()

# zelto_add_test(name SOURCES ... LIBS ... LABELS ...): a GoogleTest program
# whose cases CTest runs one by one.
function(zelto_add_test name)
  cmake_parse_arguments(ARG "" "TEST_PREFIX" "SOURCES;LIBS;LABELS;ENVIRONMENT" ${ARGN})
  # Every test program runs in folders of its own (tests/support/isolated_home.cpp).
  add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/isolated_home.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} zelto_test_support GTest::gtest GTest::gtest_main)
  zelto_warnings(${name})
  gtest_discover_tests(${name}
    TEST_PREFIX "${ARG_TEST_PREFIX}"
    PROPERTIES LABELS "${ARG_LABELS}"
    TEST_LIST ${name}_TESTS
    DISCOVERY_TIMEOUT 60)
  # The environment is set by a file that CTest reads after the discovered
  # tests: passed through PROPERTIES, a list of several entries would be split.
  if(ARG_ENVIRONMENT)
    set(env_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake")
    file(WRITE "${env_file}"
      "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT \"${ARG_ENVIRONMENT}\")\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${env_file}")
  endif()
endfunction()

# zelto_module(target FILE_NAME SOURCES ... LIBS ...): a shared library of the
# program that it opens at run time (src/platform/modules.hpp): built beside
# the program, installed in its library folder. Only the C entry point is
# exported; the static libraries inside keep their symbols to themselves.
function(zelto_module target file)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${target} MODULE ${ARG_SOURCES})
  set_target_properties(${target} PROPERTIES
    PREFIX "" OUTPUT_NAME ${file}
    LIBRARY_OUTPUT_DIRECTORY ${ZELTO_PROGRAM_DIR}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
  zelto_warnings(${target})
  install(TARGETS ${target} LIBRARY DESTINATION ${ZELTO_MODULE_INSTALL_DIR})
  if(TARGET zelto)
    add_dependencies(zelto ${target})
  endif()
endfunction()
