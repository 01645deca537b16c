# `cmake --install`: the two programs, the window's private library, and what a Linux desktop needs
# to offer the window — the desktop entry, AppStream metadata, icons — plus the manual page, each
# in its usual place under the prefix. Included by host/CMakeLists.txt.
set(corvella_app_id com.corvella.desktop)
set(corvella_libdir ${CMAKE_INSTALL_LIBDIR}/corvella-desktop)

# The window finds its library relative to itself, wherever the prefix is.
file(RELATIVE_PATH corvella_bin_to_lib /${CMAKE_INSTALL_BINDIR} /${corvella_libdir})
set_target_properties(corvella-desktop PROPERTIES INSTALL_RPATH "$ORIGIN/${corvella_bin_to_lib}")
install(TARGETS corvella-desktop corvella RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS App LIBRARY DESTINATION ${corvella_libdir})
# A copy of ExifTool shipped with the programs would go to ${CMAKE_INSTALL_DATADIR}/corvella-desktop/
# exiftool/exiftool, where the programs look first; the Debian package uses the system's instead.

install(FILES linux/${corvella_app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES linux/${corvella_app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The logo: drawn once as SVG, rendered for each size of the hicolor theme.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(logo ${CMAKE_CURRENT_SOURCE_DIR}/linux/${corvella_app_id}.svg)
install(FILES ${logo} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
set(icons)
foreach(size 16 24 32 48 64 128 256 512)
    set(icon ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${corvella_app_id}.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
        COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${icon} ${logo}
        DEPENDS ${logo}
        VERBATIM)
    list(APPEND icons ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page, compressed as Debian keeps them (no name or time inside, so builds compare equal).
set(manual ${CMAKE_CURRENT_BINARY_DIR}/corvella.1)
add_custom_command(OUTPUT ${manual}.gz
    COMMAND corvella-manual ${manual}
    COMMAND gzip -9nf ${manual}
    DEPENDS corvella-manual
    VERBATIM)
install(FILES ${manual}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

add_custom_target(corvella_install_files ALL DEPENDS ${icons} ${manual}.gz)
