# The Debian package of what `cmake --install` installs, built by CPack's DEB generator
# (scripts/package): penmoor_<version>_<arch>.deb. The files are the install rules' own; a
# script run on the staged files gives them the shape Debian expects (compressed manual pages,
# the copyright and changelog files), so the plain install stays as it is.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME penmoor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Penmoor makers")
set(CPACK_PACKAGE_CONTACT "The Penmoor makers <author@penmoor.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "writing tool for Chinese-language writers")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "One large editor for a novel chapter, a diary entry, a class note or a quick\n"
  "temporary text, with plain and encrypted documents, a backup for a manuscript\n"
  "lost to a crash, live character statistics, a points system, writing aids\n"
  "(random names, simplified/traditional conversion, find and replace), voice\n"
  "recording and a command-line companion, penmoor-tool.")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION ${CPACK_DEBIAN_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PENMOOR_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The libraries the programs link, from the binaries themselves (dpkg-shlibdeps); beside them what
# no binary names: Qt's platform plugins (the window on X11 and Wayland).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Chinese text on screen, Chinese system dialogs, sound, and a browser for the help page.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-noto-cjk, qt6-translations-l10n, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, xdg-utils")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_layout.cmake)
# What the layout script needs to know.
set(CPACK_PENMOOR_DEBIAN_DIR ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_PENMOOR_RELEASE_DATE ${PENMOOR_RELEASE_DATE})
set(CPACK_PENMOOR_LICENSE ${PENMOOR_LICENSE})
include(CPack)
