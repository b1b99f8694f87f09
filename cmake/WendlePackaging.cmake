# Desktop integration and the Debian package: the application icon as a resource for the window
# and the tray, install() rules to the XDG places, and CPack's DEB generator.
include(GNUInstallDirs)

set(WENDLE_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(WENDLE_ICON_SIZES 16 32 48 64 128 256)
set(WENDLE_PACKAGE_MAINTAINER "The Wendle developers <wendle@users.noreply.github.com>"
    CACHE STRING "Maintainer field of the Debian package")

# The icon's PNG sizes at ":/icons/NxN/<desktop id>.png", and appIcon() that makes the QIcon of
# them. Link wendle_icon into the application.
add_library(wendle_icon OBJECT ${PROJECT_SOURCE_DIR}/src/app/app_icon.cpp)
target_include_directories(wendle_icon PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(wendle_icon PUBLIC wendle_options Qt6::Gui)
target_compile_definitions(wendle_icon PRIVATE WENDLE_DESKTOP_ID="${WENDLE_DESKTOP_ID}")
set(wendle_icon_files)
foreach(size IN LISTS WENDLE_ICON_SIZES)
  list(APPEND wendle_icon_files ${WENDLE_PACKAGING_DIR}/icons/${size}x${size}/${WENDLE_DESKTOP_ID}.png)
endforeach()
qt_add_resources(wendle_icon wendle_icon
  PREFIX /icons
  BASE ${WENDLE_PACKAGING_DIR}/icons
  FILES ${wendle_icon_files})

# Installation, relative to the prefix (/usr in the package):
#   bin/wendle
#   libexec/wendle/wendle-feed              (the update check's fetch, run by bin/wendle)
#   share/applications/ID.desktop           (freedesktop desktop entry)
#   share/metainfo/ID.metainfo.xml          (AppStream)
#   share/icons/hicolor/NxN/apps/ID.png     (freedesktop icon theme)
#   share/icons/hicolor/scalable/apps/ID.svg
#   share/man/man1/wendle.1.gz
#   share/doc/wendle/copyright, changelog.gz (Debian policy)
#   share/lintian/overrides/wendle          (a false alarm of the package check, explained)
# Folders the install makes are 0755 whatever the umask, in the package and in a prefix alike:
# a libexec/wendle of 0700 would keep every other user from the update check.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
if(TARGET wendle)
  install(TARGETS wendle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET wendle-feed)
  install(TARGETS wendle-feed RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/wendle)
endif()
# A stripped install (the package's) also drops the compiler's .comment and .note sections, as
# Debian's own packages do; strip alone keeps them.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program ${CMAKE_INSTALL_BINDIR}/wendle ${CMAKE_INSTALL_LIBEXECDIR}/wendle/wendle-feed)
      set(path \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${program}\")
      if(EXISTS \"\${path}\")
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                                --remove-section=.note \"\${path}\" COMMAND_ERROR_IS_FATAL ANY)
      endif()
    endforeach()
  endif()")
# The desktop entry and the metainfo as shipped: the English files of packaging/ with the
# translations of the tables.
add_subdirectory(packaging/localise)
set(WENDLE_DESKTOP_FILE ${PROJECT_BINARY_DIR}/packaging/${WENDLE_DESKTOP_ID}.desktop)
set(WENDLE_METAINFO_FILE ${PROJECT_BINARY_DIR}/packaging/${WENDLE_DESKTOP_ID}.metainfo.xml)
add_custom_command(
  OUTPUT ${WENDLE_DESKTOP_FILE} ${WENDLE_METAINFO_FILE}
  COMMAND wendle-localise ${WENDLE_PACKAGING_DIR}/${WENDLE_DESKTOP_ID}.desktop
          ${WENDLE_PACKAGING_DIR}/${WENDLE_DESKTOP_ID}.metainfo.xml
          ${WENDLE_DESKTOP_FILE} ${WENDLE_METAINFO_FILE}
  DEPENDS wendle-localise ${WENDLE_PACKAGING_DIR}/${WENDLE_DESKTOP_ID}.desktop
          ${WENDLE_PACKAGING_DIR}/${WENDLE_DESKTOP_ID}.metainfo.xml
  COMMENT "Translating the desktop entry and the metainfo")
add_custom_target(wendle_desktop_files ALL DEPENDS ${WENDLE_DESKTOP_FILE} ${WENDLE_METAINFO_FILE})
install(FILES ${WENDLE_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${WENDLE_METAINFO_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${WENDLE_PACKAGING_DIR}/${WENDLE_DESKTOP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS WENDLE_ICON_SIZES)
  install(FILES ${WENDLE_PACKAGING_DIR}/icons/${size}x${size}/${WENDLE_DESKTOP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/wendle RENAME copyright)
# Compressed the Debian way: gzip -9n, no name and no time stamp, so builds repeat byte for byte.
find_program(WENDLE_GZIP gzip REQUIRED)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/packaging)
foreach(doc wendle.1 changelog)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${WENDLE_PACKAGING_DIR}/${doc})
  execute_process(COMMAND ${WENDLE_GZIP} -9nc ${WENDLE_PACKAGING_DIR}/${doc}
                  OUTPUT_FILE ${PROJECT_BINARY_DIR}/packaging/${doc}.gz COMMAND_ERROR_IS_FATAL ANY)
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/packaging/wendle.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/wendle)

# make package: build/release/wendle_VERSION_ARCH.deb
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wendle)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Wendle developers")
set(CPACK_PACKAGE_CONTACT ${WENDLE_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "daily task list in a small floating window")
set(CPACK_PACKAGE_DESCRIPTION
    "Wendle keeps one short list of tasks for the current day, your daily list.
Tasks are typed in a compact syntax (pins, repeats, notes, later days), ticked
off and filed into an archive. At midnight the day rolls over. A tray icon
shows the number of open tasks, and Ctrl+Alt+T adds a task from anywhere.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${WENDLE_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/wendle/Wendle)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The face of the Rounded font design; without one that choice would look like System.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand")
# qt6-wayland: on a Wayland session without XWayland, Wendle runs as a Wayland client.
# qt6-translations-l10n: Qt's own texts (context menus, standard buttons, key names) in the
# interface language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, qt6-wayland, qt6-translations-l10n")
if(WENDLE_CPACK_EPOCH_FILE)
  set(CPACK_PROJECT_CONFIG_FILE ${WENDLE_CPACK_EPOCH_FILE})
endif()
include(CPack)
