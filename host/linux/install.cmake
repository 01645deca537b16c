# `cmake --install`: the two programs, the window's private library, and what a Linux desktop needs
# to offer the window — the desktop entry, AppStream metadata, icons — plus the manual pages, the
# shell completions, the copyright and the changelog, each in its usual place under the prefix.
# Included by host/CMakeLists.txt.
set(corvella_app_id com.corvella.desktop)
# The window's private library goes into a folder of its own, under the multiarch folder where there
# is one (Debian's), so that it stays out of the folders the dynamic linker searches and the package
# needs no ldconfig.
if(CMAKE_LIBRARY_ARCHITECTURE AND NOT CMAKE_INSTALL_LIBDIR MATCHES "/${CMAKE_LIBRARY_ARCHITECTURE}$")
    set(corvella_libdir ${CMAKE_INSTALL_LIBDIR}/${CMAKE_LIBRARY_ARCHITECTURE}/corvella-desktop)
else()
    set(corvella_libdir ${CMAKE_INSTALL_LIBDIR}/corvella-desktop)
endif()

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

# The manual pages of both programs, compressed as Debian keeps them (no name or time inside, so
# builds compare equal).
set(manuals)
foreach(program corvella corvella-desktop)
    set(manual ${CMAKE_CURRENT_BINARY_DIR}/${program}.1)
    add_custom_command(OUTPUT ${manual}.gz
        COMMAND corvella-manual ${program} ${manual}
        COMMAND gzip -9nf ${manual}
        DEPENDS corvella-manual
        VERBATIM)
    list(APPEND manuals ${manual}.gz)
endforeach()
install(FILES ${manuals} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The completions of `corvella` for bash, zsh and fish, made from its help, each in the folder where
# its shell looks for the completions that packages bring.
set(completions)
foreach(shell bash zsh fish)
    set(completion ${CMAKE_CURRENT_BINARY_DIR}/completions/${shell})
    add_custom_command(OUTPUT ${completion}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/completions
        COMMAND corvella-manual --completion ${shell} ${completion}
        DEPENDS corvella-manual
        VERBATIM)
    list(APPEND completions ${completion})
endforeach()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/completions/bash
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME corvella)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/completions/zsh
    DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions RENAME _corvella)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/completions/fish
    DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d RENAME corvella.fish)

# Who may use it and what changed, where Debian keeps them.
set(corvella_docdir ${CMAKE_INSTALL_DATADIR}/doc/corvella-desktop)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(OUTPUT ${changelog}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/linux/changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian
    COMMAND gzip -9nf ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/linux/changelog
    VERBATIM)
install(FILES linux/copyright ${changelog} DESTINATION ${corvella_docdir})
install(FILES linux/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME corvella-desktop)

add_custom_target(corvella_install_files ALL DEPENDS ${icons} ${manuals} ${completions} ${changelog})
