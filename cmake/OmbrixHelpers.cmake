# Shared CMake helpers for the framework modules and their tests.

# Every test runs with a home, configuration, cache, data and runtime folder of its own,
# emptied each time ctest starts: never the real ~/.config of the machine. Its temporary folder
# (TMPDIR) is made afresh under /tmp for each run by OMBRIX_TEST_LAUNCHER, which keeps what the
# test left there in <home>/tmp and removes it; <home>/tmp is TMPDIR where the test runs without
# the launcher.
set(OMBRIX_TEST_HOMES ${CMAKE_BINARY_DIR}/test-homes)
set(OMBRIX_TEST_HOME_SCRIPT ${CMAKE_BINARY_DIR}/ombrix_test_home.cmake)
file(WRITE ${OMBRIX_TEST_HOME_SCRIPT} "# Generated: the private folders of a test, made afresh.
function(ombrix_private_home home)
  file(REMOVE_RECURSE \"\${home}\")
  file(MAKE_DIRECTORY \"\${home}/.config\" \"\${home}/.cache\" \"\${home}/.local/share\" \"\${home}/runtime\" \"\${home}/tmp\")
  # Qt warns about a runtime folder that others may read; the temporary one is as private.
  file(CHMOD \"\${home}/runtime\" \"\${home}/tmp\" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
# The environment that names them.
function(ombrix_home_environment home out)
  set(\${out} \"HOME=\${home};XDG_CONFIG_HOME=\${home}/.config;XDG_CACHE_HOME=\${home}/.cache;XDG_DATA_HOME=\${home}/.local/share;XDG_RUNTIME_DIR=\${home}/runtime;TMPDIR=\${home}/tmp;OMBRIX_TMP_RECORD=\${home}/tmp\" PARENT_SCOPE)
endfunction()
")
include(${OMBRIX_TEST_HOME_SCRIPT})

# The start of every test's command: a temporary folder of the run's own (tests/support).
set(OMBRIX_TEST_LAUNCHER sh ${CMAKE_SOURCE_DIR}/tests/support/with-private-tmp.sh)

# ombrix_test_home(<test> <out>): the environment of a private home for one test, made
# now and made afresh each time ctest starts.
function(ombrix_test_home test out)
  set(home ${OMBRIX_TEST_HOMES}/${test})
  ombrix_private_home(${home})
  ombrix_home_environment(${home} home_env)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${test}_home.cmake)
  file(WRITE ${script} "include([==[${OMBRIX_TEST_HOME_SCRIPT}]==])\nombrix_private_home([==[${home}]==])\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
  set(${out} "${home_env}" PARENT_SCOPE)
endfunction()

# ombrix_test_environment_like(<test> <new test> <out>): the environment of a test, with a
# private home of the new test's own (for a second run of one executable, added before).
function(ombrix_test_environment_like test new_test out)
  get_test_property(${test} ENVIRONMENT env)
  list(FILTER env EXCLUDE REGEX "^(HOME|XDG_[A-Z_]+|TMPDIR|OMBRIX_TMP_RECORD)=")
  ombrix_test_home(${new_test} home_env)
  # Its private folders are checked after the run, like every test's.
  set_tests_properties(${new_test} PROPERTIES FIXTURES_REQUIRED ombrix_private_folders)
  set(${out} "${home_env};${env}" PARENT_SCOPE)
endfunction()

# Every service address at a closed port of this machine and discovery off (the stand-in
# replaces them by its own): no test reaches the name service or the internet.
file(STRINGS ${CMAKE_SOURCE_DIR}/tests/standin/hermetic.env OMBRIX_HERMETIC_ENV REGEX "^OMBRIX_[A-Z_]+=")
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/tests/standin/hermetic.env)
# For the rule tests of the built-in addresses themselves (they send nothing): each address
# empty, which keeps its built-in value; discovery still off.
string(REGEX REPLACE "=[^;]*" "=" OMBRIX_BUILT_IN_ADDRESSES_ENV "${OMBRIX_HERMETIC_ENV}")
list(APPEND OMBRIX_BUILT_IN_ADDRESSES_ENV "OMBRIX_WPAD_LOOKUP=off")

# What no test result may depend on: the host's language, time zone and graphics stack. Nothing
# in the program draws with OpenGL, so a test on a real X server (Xvfb) loads no GL driver, whose
# own leaks differ from one machine to the next.
set(OMBRIX_HOST_NEUTRAL_ENV "LANG=C.UTF-8;LC_ALL=C.UTF-8;LANGUAGE=;TZ=UTC;QT_XCB_GL_INTEGRATION=none")

# Every test runs under LeakSanitizer (with OMBRIX_SANITIZE); this file lists the system
# libraries' own leaks, and their child processes inherit it.
set(OMBRIX_LSAN_OPTIONS "suppressions=${CMAKE_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0")
# GCC 12's runtime misreads the dynamic TLS blocks of some loaded modules on Debian 12 (the
# leak check's tracer then dies on a wild address, "Tracer caught signal 11", after a run that
# passed). Without the __tls_get_addr hook those blocks are still found, as heap memory that
# the thread's static TLS reaches.
set(OMBRIX_ASAN_OPTIONS "detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0")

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
endfunction()

# ombrix_add_header_library(<name> [PUBLIC_LIBS ...])
# Headers only (small shared types): the folder is the include directory.
function(ombrix_add_header_library name)
  cmake_parse_arguments(L "" "" "PUBLIC_LIBS" ${ARGN})
  add_library(${name} INTERFACE)
  target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} INTERFACE ${L_PUBLIC_LIBS})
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
  # ombrixtestsupport (tests/support): the shared stand-in of the online services and its
  # C++ side, the common main() and the small shared test helpers.
  target_link_libraries(${name} PRIVATE Qt5::Test grovaneversion ombrixtestsupport ${T_LIBS})
  target_compile_definitions(${name} PRIVATE
    OMBRIX_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    OMBRIX_BINARY_DIR="${CMAKE_BINARY_DIR}")
  set(env "QT_QPA_PLATFORM=offscreen;${OMBRIX_HOST_NEUTRAL_ENV};ASAN_OPTIONS=${OMBRIX_ASAN_OPTIONS};LSAN_OPTIONS=${OMBRIX_LSAN_OPTIONS};UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;OMBRIX_TESTING=1;${OMBRIX_HERMETIC_ENV};${T_ENVIRONMENT}")
  if(NOT T_SPLIT)
    add_test(NAME ${name} COMMAND ${OMBRIX_TEST_LAUNCHER} ${T_WRAPPER} $<TARGET_FILE:${name}>)
    ombrix_test_home(${name} home_env)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${home_env};${env}"
                         FIXTURES_REQUIRED ombrix_private_folders)
    return()
  endif()
  string(REPLACE ";" "]==] [==[" launcher "${OMBRIX_TEST_LAUNCHER}")
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_parts.cmake)
  file(GENERATE OUTPUT ${script} CONTENT "# Generated: the parts of ${name}, one CTest test each.
include([==[${OMBRIX_TEST_HOME_SCRIPT}]==])
set(homes [==[${OMBRIX_TEST_HOMES}/${name}]==])
set(exe [==[$<TARGET_FILE:${name}>]==])
set(env [==[${env}]==])
set(split_tags [==[${T_SPLIT_TAGS}]==])
if(NOT EXISTS \"\${exe}\")
  add_test(${name}:NOT_BUILT ${name}_NOT_BUILT)
  return()
endif()
ombrix_private_home(\"\${homes}/listing\")
ombrix_home_environment(\"\${homes}/listing\" listing_env)
# The listing ends the process before anything is destroyed: what it leaves is not a test's.
list(FILTER listing_env EXCLUDE REGEX \"^OMBRIX_TMP_RECORD=\")
execute_process(COMMAND [==[${CMAKE_COMMAND}]==] -E env \${env} \${listing_env} [==[${launcher}]==] \"\${exe}\" -datatags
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
  add_test(\"${name}:\${part}\" [==[${launcher}]==] \"\${exe}\" \"\${part}\")
  # Numbered: two tags may read alike once reduced to a folder name.
  list(LENGTH seen count)
  string(REGEX REPLACE \"[^A-Za-z0-9_.-]\" \"_\" folder \"\${part}\")
  set(home \"\${homes}/\${count}-\${folder}\")
  ombrix_private_home(\"\${home}\")
  ombrix_home_environment(\"\${home}\" home_env)
  set_tests_properties(\"${name}:\${part}\" PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT \"\${home_env};\${env}\"
                       FIXTURES_REQUIRED ombrix_private_folders)
endforeach()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# ombrix_check_private_folders(): after every other test of the run (the clean-up of a fixture
# that every test with private folders requires, so that ctest -R and -j keep it last), a check
# that no test left in its private folders what the program removes itself: working folders of
# units, packing temporaries, the like.
function(ombrix_check_private_folders)
  add_test(NAME private_folders_left_clean
    COMMAND python3 ${CMAKE_SOURCE_DIR}/cmake/check_leftovers.py ${OMBRIX_TEST_HOMES})
  set_tests_properties(private_folders_left_clean PROPERTIES TIMEOUT 120
                       FIXTURES_CLEANUP ombrix_private_folders)
endfunction()
