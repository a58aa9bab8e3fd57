# Shared CMake helpers for the framework modules and their tests.

# A private runtime folder for tests (Qt warns about a missing or open one).
set(OMBRIX_TEST_RUNTIME_DIR ${CMAKE_BINARY_DIR}/test-runtime)
file(MAKE_DIRECTORY ${OMBRIX_TEST_RUNTIME_DIR})
file(CHMOD ${OMBRIX_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# Every test runs under LeakSanitizer (with OMBRIX_SANITIZE); this file lists the system
# libraries' own leaks, and their child processes inherit it.
set(OMBRIX_LSAN_SUPPRESSIONS ${CMAKE_SOURCE_DIR}/tests/sanitizers/lsan.supp)

# ombrix_add_folders(<glob> [EXCLUDE <folder>...])
# Adds every folder matching the glob (relative to the current source folder) that holds
# a CMakeLists.txt.
function(ombrix_add_folders pattern)
  cmake_parse_arguments(F "" "" "EXCLUDE" ${ARGN})
  file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern}/CMakeLists.txt)
  foreach(excluded ${F_EXCLUDE})
    list(REMOVE_ITEM lists ${CMAKE_CURRENT_SOURCE_DIR}/${excluded}/CMakeLists.txt)
  endforeach()
  foreach(list ${lists})
    get_filename_component(dir ${list} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()

# ombrix_add_library(<name> SOURCES ... [LIBS ...] [PUBLIC_LIBS ...])
# A static library whose folder is its public include directory. LIBS are linked
# privately; PUBLIC_LIBS are the ones its own headers include.
function(ombrix_add_library name)
  cmake_parse_arguments(L "" "" "SOURCES;LIBS;PUBLIC_LIBS" ${ARGN})
  add_library(${name} STATIC ${L_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(${name} PUBLIC ${L_PUBLIC_LIBS} PRIVATE ${L_LIBS})
  # The program links every framework library (see src/CMakeLists.txt).
  set_property(GLOBAL APPEND PROPERTY OMBRIX_LIBRARIES ${name})
endfunction()

# ombrix_add_header_library(<name> [PUBLIC_LIBS ...])
# Headers only (small shared types): the folder is the include directory.
function(ombrix_add_header_library name)
  cmake_parse_arguments(L "" "" "PUBLIC_LIBS" ${ARGN})
  add_library(${name} INTERFACE)
  target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} INTERFACE ${L_PUBLIC_LIBS})
  set_property(GLOBAL APPEND PROPERTY OMBRIX_LIBRARIES ${name})
endfunction()

# ombrix_add_test(<name> SOURCES ... [LIBS ...] [ENVIRONMENT ...] [TIMEOUT s]
#                 [SPLIT] [SPLIT_TAGS function...] [WRAPPER script])
# One QtTest executable, registered with CTest, run without a display. Its name is
# tst_<thing>, the name of its main source file, unique in the tree.
# SPLIT registers one CTest test per test function ("<name>:<function>"), and per data
# row for the functions named in SPLIT_TAGS ("<name>:<function>:<tag>"), so that ctest -j
# runs the parts of a slow suite side by side. The parts are read from the executable
# ("-datatags") when ctest starts: a new function or row needs no edit here.
function(ombrix_add_test name)
  # WRAPPER: a script that starts the executable (e.g. tests/keyring/with-keyring.sh for a
  # private credential store); not with SPLIT.
  cmake_parse_arguments(T "SPLIT" "TIMEOUT;WRAPPER" "SOURCES;LIBS;ENVIRONMENT;SPLIT_TAGS" ${ARGN})
  if(NOT name MATCHES "^tst_[a-z0-9]+$")
    message(FATAL_ERROR "test executable ${name}: test names are tst_<thing> (lower case letters and digits)")
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test grovaneversion ${T_LIBS})
  target_compile_definitions(${name} PRIVATE
    OMBRIX_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    OMBRIX_BINARY_DIR="${CMAKE_BINARY_DIR}"
    OMBRIX_STANDIN_SCRIPT="${CMAKE_SOURCE_DIR}/tests/standin/standin.py")
  # The shared stand-in of the online services and its C++ side; small shared test helpers.
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/standin ${CMAKE_SOURCE_DIR}/tests/common)
  set(env "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${OMBRIX_TEST_RUNTIME_DIR};ASAN_OPTIONS=detect_leaks=1:abort_on_error=1;LSAN_OPTIONS=suppressions=${OMBRIX_LSAN_SUPPRESSIONS}:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;OMBRIX_TESTING=1;OMBRIX_WPAD_LOOKUP=off;${T_ENVIRONMENT}")
  if(NOT T_SPLIT)
    if(T_WRAPPER)
      add_test(NAME ${name} COMMAND ${T_WRAPPER} $<TARGET_FILE:${name}>)
    else()
      add_test(NAME ${name} COMMAND ${name})
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${env}")
    return()
  endif()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_parts.cmake)
  file(GENERATE OUTPUT ${script} CONTENT "# Generated: the parts of ${name}, one CTest test each.
set(exe [==[$<TARGET_FILE:${name}>]==])
set(env [==[${env}]==])
set(split_tags [==[${T_SPLIT_TAGS}]==])
if(NOT EXISTS \"\${exe}\")
  add_test(${name}:NOT_BUILT ${name}_NOT_BUILT)
  return()
endif()
execute_process(COMMAND [==[${CMAKE_COMMAND}]==] -E env \${env} \"\${exe}\" -datatags
                OUTPUT_VARIABLE listing RESULT_VARIABLE listed TIMEOUT 60)
if(NOT listed EQUAL 0)
  add_test(${name}:NOT_LISTED ${name}_NOT_LISTED)
  return()
endif()
string(REPLACE \";\" \"\\\\;\" listing \"\${listing}\")
string(REPLACE \"\\n\" \";\" lines \"\${listing}\")
set(seen)
foreach(line IN LISTS lines)
  if(NOT line MATCHES \"^[^ ]+ ([^ ]+)( (.*))?$\")
    continue()
  endif()
  set(function \"\${CMAKE_MATCH_1}\")
  set(tag \"\${CMAKE_MATCH_3}\")
  list(FIND split_tags \"\${function}\" by_tag)
  if(tag AND by_tag GREATER -1)
    set(part \"\${function}:\${tag}\")
  else()
    set(part \"\${function}\")
  endif()
  list(FIND seen \"\${part}\" known)
  if(known GREATER -1)
    continue()
  endif()
  list(APPEND seen \"\${part}\")
  add_test(\"${name}:\${part}\" \"\${exe}\" \"\${part}\")
  set_tests_properties(\"${name}:\${part}\" PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT \"\${env}\")
endforeach()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
