# wendle_add_test(SOURCE [LIBS ...] [SOURCES ...] [ENV K=V ...] [LABELS ...] [NEEDS_DISPLAY])
# Registers one QtTest executable with CTest, named after its folder under tests/ and its file,
# e.g. tests/store/tst_undo.cpp -> store_tst_undo. Every test gets its own empty home and XDG
# folders, a fixed language, region, time zone and hash seed, and the offscreen platform. No test
# reaches the machine's buses or the desktop session it was started from: both buses lead
# nowhere unless the test starts its own, and a NEEDS_DISPLAY test gets only the X server that
# scripts/run-tests starts for the run (WENDLE_TEST_DISPLAY); without one it is skipped.
function(wendle_add_test source)
  cmake_parse_arguments(T "NEEDS_DISPLAY" "TIMEOUT" "LIBS;SOURCES;ENV;LABELS" ${ARGN})
  get_filename_component(base ${source} NAME_WE)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" prefix "${rel}")
  set(name ${prefix}_${base})

  add_executable(${name} ${source} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE wendle_options Qt6::Test ${T_LIBS})
  target_compile_definitions(${name} PRIVATE WENDLE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             WENDLE_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(T_NEEDS_DISPLAY)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/on-test-display $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()

  set(home ${PROJECT_BINARY_DIR}/test-home/${name})
  file(MAKE_DIRECTORY ${home}/runtime)
  file(CHMOD ${home}/runtime PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(platform offscreen)
  if(T_NEEDS_DISPLAY)
    set(platform xcb)
    list(APPEND T_LABELS display)
  endif()
  set(env
    QT_QPA_PLATFORM=${platform}
    LANG=en_GB.UTF-8
    TZ=Europe/London
    QT_HASH_SEED=0
    HOME=${home}
    XDG_DATA_HOME=${home}/data
    XDG_CONFIG_HOME=${home}/config
    XDG_CACHE_HOME=${home}/cache
    XDG_RUNTIME_DIR=${home}/runtime
    DBUS_SESSION_BUS_ADDRESS=unix:path=${home}/runtime/no-bus
    DBUS_SYSTEM_BUS_ADDRESS=unix:path=${home}/runtime/no-bus
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
    LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    ${T_ENV})
  set(mods LC_ALL=unset: LC_TIME=unset: LC_MESSAGES=unset: LANGUAGE=unset:
    DISPLAY=unset: WAYLAND_DISPLAY=unset: XAUTHORITY=unset: XDG_SESSION_TYPE=unset:
    XDG_CURRENT_DESKTOP=unset: XDG_SESSION_DESKTOP=unset: DESKTOP_SESSION=unset:
    SESSION_MANAGER=unset: AT_SPI_BUS_ADDRESS=unset: XDG_ACTIVATION_TOKEN=unset:
    DESKTOP_STARTUP_ID=unset: QT_QPA_PLATFORMTHEME=unset: QT_STYLE_OVERRIDE=unset:)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${env}"
    ENVIRONMENT_MODIFICATION "${mods}"
    TIMEOUT ${T_TIMEOUT}
    LABELS "${T_LABELS}"
    SKIP_RETURN_CODE 77)
  if(T_NEEDS_DISPLAY)
    # One X server is shared: key grabs and lock-key states must not cross between tests.
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK x11_display)
  endif()
endfunction()
