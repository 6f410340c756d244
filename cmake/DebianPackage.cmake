# The Debian package that scripts/package builds with cpack -G DEB: what velmora and velmora-ocr
# link comes from dpkg-shlibdeps; what they open at run time, or read, is recommended.
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_CONTACT "The Velmora developers <maintainers@velmora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quick notes that live in the system tray")
set(CPACK_PACKAGE_DESCRIPTION "Velmora keeps short notes one click away: its icon in the system \
tray opens the notes window under it, and everything typed is saved as you go. Notes can be \
written left to right or right to left, found with a quick switcher, and made from the text in a \
region of the screen.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The languages scans read, as scripts/install-deps installs them; the shutter sound's library
# (opened when a sound plays) and its theme; Qt's translations of its own dialogs and buttons
# (Velmora's own are in the program).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "tesseract-ocr-eng, tesseract-ocr-ara, tesseract-ocr-heb, libcanberra0, sound-theme-freedesktop, \
qt6-translations-l10n")
# Scanning in a Wayland session takes the screen through the desktop's portal.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xdg-desktop-portal")
include(CPack)
