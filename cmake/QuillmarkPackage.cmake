# The Debian package: `cpack -G DEB` in the build directory (needs dpkg-dev;
# the package's dependencies are read off the programs with dpkg-shlibdeps).
set(CPACK_PACKAGE_NAME quillmark)
set(CPACK_PACKAGE_VENDOR "The Quillmark developers")
set(CPACK_PACKAGE_CONTACT "The Quillmark developers <quillmark@localhost>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "recognise the printed English letter in a black-and-white bitmap")
set(CPACK_PACKAGE_DESCRIPTION
  "Quillmark recognises one printed English letter (a-z, A-Z) in a black-and-white\n\
bitmap by hand-written structural rules: it crops the glyph, thins it to a\n\
skeleton, finds end points, forks and holes, traces the strokes and lets 43\n\
letter recognisers vote. The package holds the dialog (quillmark), the command\n\
line (quillmark-cli), the glyph rendering and evaluation tools, and the\n\
recognition core as a static library with its headers, CMake package and\n\
pkg-config file.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_INSTALL_DIRECTORY quillmark)
set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# What dpkg-shlibdeps cannot see: Qt loads its platform plugins at run time,
# and the dialog's font is Arial or a face with its metrics.
if(TARGET quillmark)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2")
endif()
if(TARGET quillmark-render)
  # quillmark-render's default faces.
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-dejavu-core, fonts-liberation2")
endif()
set(CPACK_STRIP_FILES ON)
include(CPack)
