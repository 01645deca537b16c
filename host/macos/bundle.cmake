# The macOS application package of `corvella-desktop`: "Corvella Desktop.app", signed with the
# entitlements beside this file (no App Sandbox). Included by host/CMakeLists.txt on Apple platforms.
set_target_properties(corvella-desktop PROPERTIES
    OUTPUT_NAME "Corvella Desktop"
    MACOSX_BUNDLE TRUE
    MACOSX_BUNDLE_INFO_PLIST ${CMAKE_CURRENT_SOURCE_DIR}/macos/Info.plist.in
    MACOSX_BUNDLE_GUI_IDENTIFIER "com.corvella.desktop"
    MACOSX_BUNDLE_BUNDLE_NAME "Corvella Desktop"
    MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION}
    MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
    XCODE_ATTRIBUTE_CODE_SIGN_ENTITLEMENTS ${CMAKE_CURRENT_SOURCE_DIR}/macos/CorvellaDesktop.entitlements
    XCODE_ATTRIBUTE_ENABLE_HARDENED_RUNTIME YES)

# Outside Xcode: sign after linking when an identity is given (-DCORVELLA_SIGN_IDENTITY="Developer ID
# Application: …"); the entitlements keep the sandbox off.
set(CORVELLA_SIGN_IDENTITY "" CACHE STRING "Code signing identity for the macOS package")
if(CORVELLA_SIGN_IDENTITY)
    add_custom_command(TARGET corvella-desktop POST_BUILD
        COMMAND codesign --force --options runtime --timestamp
            --entitlements ${CMAKE_CURRENT_SOURCE_DIR}/macos/CorvellaDesktop.entitlements
            --sign ${CORVELLA_SIGN_IDENTITY} $<TARGET_BUNDLE_DIR:corvella-desktop>
        VERBATIM)
endif()
