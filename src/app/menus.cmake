# The menus and their commands.
set(WENDLE_SUPPORT_EMAIL "" CACHE STRING "Address Send Feedback writes to; empty disables it")
set(WENDLE_UPDATE_FEED_URL "" CACHE STRING
    "https address of the release feed; empty leaves updates to the package manager")
target_sources(wendle_app PRIVATE about_dialog.cpp login_item.cpp menus.cpp quick_add_key_dialog.cpp
                                  single_key_edit.cpp updater.cpp)
set_property(SOURCE menus.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             "WENDLE_SUPPORT_EMAIL=\"${WENDLE_SUPPORT_EMAIL}\"")
set_property(SOURCE updater.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             "WENDLE_UPDATE_FEED_URL=\"${WENDLE_UPDATE_FEED_URL}\"")

# The update check runs wendle-feed (src/feed), found beside the executable in the build tree and
# in libexec once installed: relative to bin/ first, since the package's prefix is chosen at
# packaging time, then at the configured prefix.
include(GNUInstallDirs)
set(feed_helper ${CMAKE_INSTALL_FULL_LIBEXECDIR}/wendle/wendle-feed)
file(RELATIVE_PATH feed_helper_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${feed_helper})
set_property(SOURCE updater.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             "WENDLE_FEED_HELPER=\"${feed_helper}\""
             "WENDLE_FEED_HELPER_FROM_BIN=\"${feed_helper_from_bin}\"")
add_dependencies(wendle_app wendle-feed)
