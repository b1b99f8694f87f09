# The menus and their commands.
set(WENDLE_SUPPORT_EMAIL "" CACHE STRING "Address Send Feedback writes to; empty disables it")
set(WENDLE_UPDATE_FEED_URL "" CACHE STRING
    "https address of the release feed; empty leaves updates to the package manager")
target_sources(wendle_app PRIVATE about_dialog.cpp login_item.cpp menus.cpp updater.cpp)
target_link_libraries(wendle_app PRIVATE Qt6::Network)
set_property(SOURCE menus.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             "WENDLE_SUPPORT_EMAIL=\"${WENDLE_SUPPORT_EMAIL}\"")
set_property(SOURCE updater.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             "WENDLE_UPDATE_FEED_URL=\"${WENDLE_UPDATE_FEED_URL}\"")
