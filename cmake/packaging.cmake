# The Debian package: `cpack -G DEB` in a build folder makes varnholt_VERSION-1_ARCH.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnholt)
set(CPACK_PACKAGE_VENDOR "The Varnholt developers")
set(CPACK_PACKAGE_CONTACT "The Varnholt developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design a fighter for a boxing-management game")
set(CPACK_PACKAGE_DESCRIPTION
  "Varnholt plans a boxer: from its height, Status, cut, build, template, stat bias
and KP, CHN and CND levels it shows the six stats, the weight, three ratings and
a description of the fighter type. varnholt-cli prints the same figures on the
command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/varnholt/varnholt")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# dpkg-shlibdeps finds the Qt libraries the programs link (the xcb platform plugin comes
# with libqt6gui6); the window's fallback font for MS Sans Serif is no library, so it is
# named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")

include(CPack)
