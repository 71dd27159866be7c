# Helpers shared by every module, stand-in, test, benchmark and fuzz target.

# lld links the large sanitizer-instrumented test programs in a third of the time ld takes.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" ZQ_HAVE_LLD)
if(ZQ_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Options every target of the tree compiles with.
add_library(zq_options INTERFACE)
target_include_directories(zq_options INTERFACE ${CMAKE_SOURCE_DIR}/Source)
target_compile_options(zq_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
if(ZQ_WERROR)
  target_compile_options(zq_options INTERFACE -Werror)
endif()
target_compile_definitions(zq_options INTERFACE
  ZQ_VERSION="${PROJECT_VERSION}")
if(ZQ_SANITIZE)
  target_compile_options(zq_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(zq_options INTERFACE -fsanitize=address,undefined)
endif()
target_link_libraries(zq_options INTERFACE Threads::Threads ${CMAKE_DL_LIBS})

# zq_module(<target> SOURCES ... [DEPS ...]): one static library per module folder.
function(zq_module target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_link_libraries(${target} PUBLIC zq_options ${ARG_DEPS})
endfunction()

# ZQ_TEST_TIME_SCALE (environment, a whole number from 1) stretches the ctest time-outs as it
# stretches the tests' own waits (Tests/common/HangBound.h) on a slow or busy machine.
set(ZQ_TEST_TIME_SCALE 1)
if("$ENV{ZQ_TEST_TIME_SCALE}" MATCHES "^[1-9][0-9]?$|^100$")
  set(ZQ_TEST_TIME_SCALE $ENV{ZQ_TEST_TIME_SCALE})
endif()

# zq_test_timeout(<var> <seconds>): a ctest time-out in seconds, scaled.
function(zq_test_timeout var seconds)
  math(EXPR scaled "${seconds} * ${ZQ_TEST_TIME_SCALE}")
  set(${var} ${scaled} PARENT_SCOPE)
endfunction()

# zq_test(<module> SOURCES ... [LIBS ...]): one GoogleTest program per module,
# Tests/<module>; built into build/tests, run by ctest. The time-out is each test's hang
# detector: above the two-minute bound of its waits.
function(zq_test module)
  cmake_parse_arguments(ARG "ONE_PROCESS" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  string(REPLACE "/" "_" name "test_${module}")
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  zq_test_timeout(ARG_TIMEOUT ${ARG_TIMEOUT})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE zq_options zq_testmain ${ARG_LIBS} GTest::gtest)
  if(ARG_ONE_PROCESS)
    # Tests that walk one window through its states in order run as one program.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    return()
  endif()
  # The headless Qt environment is set by the test main (discovery runs without the
  # test properties' environment anyway).
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${ARG_TIMEOUT})
endfunction()

# zq_bench(<name> SOURCES ... [LIBS ...]): a Google Benchmark program in build/bench.
function(zq_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(${name} PRIVATE zq_options ${ARG_LIBS} zq_bench_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/Tests)
endfunction()

# zq_fuzz(<name> SOURCES ... [LIBS ...]): a libFuzzer target in build/fuzz.
function(zq_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE zq_options ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/Tests)
endfunction()

# zq_plugin(<target> SOURCES ... [DEPS ...] [OUTPUT_NAME name]): a shared library of
# Platform/ or the product that is only loaded at run time, placed in build/bin.
function(zq_plugin target)
  cmake_parse_arguments(ARG "" "OUTPUT_NAME" "SOURCES;DEPS" ${ARGN})
  add_library(${target} SHARED ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE zq_options ${ARG_DEPS})
  if(ARG_OUTPUT_NAME)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME})
  endif()
endfunction()

# zq_qml_resources(<outvar> <qrc>): the QML and JavaScript files of a resource file compiled
# when the program is built, the way Qt's qtquick_compiler_add_resources compiles them, except
# that the resource list left to rcc (the files the compiler does not take) is replaced only
# when it changes. Qt's macro rewrote it at every configure run, so each build after one
# regenerated the QML cache and relinked every program with QML.
function(zq_qml_resources outvar qrc)
  find_package(Qt5 COMPONENTS Core Qml REQUIRED)
  set(qmlcachegen ${_qt5Core_install_prefix}/lib/qt5/bin/qmlcachegen)
  get_target_property(rcc Qt5::rcc IMPORTED_LOCATION)
  get_filename_component(input ${qrc} ABSOLUTE)
  get_filename_component(base ${qrc} NAME_WE)
  set(filtered ${CMAKE_CURRENT_BINARY_DIR}/${base}_qmlcache.qrc)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${input})
  execute_process(COMMAND ${qmlcachegen} --filter-resource-file ${input} -o ${filtered}.new
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "qmlcachegen could not filter ${input}")
  endif()
  configure_file(${filtered}.new ${filtered} COPYONLY)
  execute_process(COMMAND ${rcc} -list ${input} OUTPUT_VARIABLE listed)
  string(REGEX REPLACE "[\r\n]+" ";" listed "${listed}")
  set(units)
  foreach(file IN LISTS listed)
    if(NOT file MATCHES "\\.(qml|js|mjs)$")
      continue()
    endif()
    file(RELATIVE_PATH unit ${CMAKE_CURRENT_SOURCE_DIR} ${file})
    string(REGEX REPLACE "[./]" "_" unit ${unit})
    set(unit ${CMAKE_CURRENT_BINARY_DIR}/${unit}.cpp)
    add_custom_command(OUTPUT ${unit} COMMAND ${qmlcachegen} --resource=${input} ${file} -o ${unit}
                       DEPENDS ${file} ${input})
    list(APPEND units ${unit})
  endforeach()
  set(loader ${CMAKE_CURRENT_BINARY_DIR}/${base}_qmlcache_loader.cpp)
  add_custom_command(OUTPUT ${loader}
                     COMMAND ${qmlcachegen} --resource-file-mapping=${qrc}=${filtered} ${input} -o ${loader}
                     DEPENDS ${input})
  qt5_add_resources(resources ${filtered})
  set(${outvar} ${${outvar}} ${resources} ${units} ${loader} PARENT_SCOPE)
endfunction()
