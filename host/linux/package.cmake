# `cpack -G DEB` in the build folder: a Debian package of what `cmake --install` puts under /usr.
# Its dependencies are the shared libraries the programs link (found by dpkg-shlibdeps) and the
# programs and fonts they use at run time. Included last by the top-level CMakeLists.txt.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvella-desktop)
set(CPACK_PACKAGE_VENDOR Corvella)
set(CPACK_PACKAGE_CONTACT "Corvella Desktop developers <desktop@corvella.com>"
    CACHE STRING "The Maintainer of the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "import a client's photo selection from a memory card, with stars and notes")
# The long description below the summary, in lines as dpkg shows them.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A client picks photos in the Corvella online selection service and exports a"
    "selection list (TXT, CSV or JSON). Corvella Desktop loads the list, finds the"
    "named camera files on a memory card or in any folder and copies them to a"
    "destination folder, writing each rating and note into the copy as XMP metadata"
    "with ExifTool. The command-line program corvella runs the same import for"
    "scripts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://corvella.com/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# ExifTool writes the stars and notes; the fonts draw the log's emoji markers and the monospaced
# paths; xdg-open shows the destination folder. The toolkit's translations and its Wayland plug-in
# help without being needed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libimage-exiftool-perl, fonts-noto-color-emoji, fonts-dejavu-core, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
include(CPack)
