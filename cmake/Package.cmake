# make package: a Debian package of what `make install` installs, under /usr. Its
# dependencies are read by dpkg-shlibdeps from the shared libraries that the program
# links, so they follow the build instead of a list kept by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillfold)
set(CPACK_PACKAGE_VENDOR Quillfold)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Rename many files in one go")
set(CPACK_PACKAGE_DESCRIPTION "Collect files and folders in a list, put them in order and type one format that
builds every new name: a counter, text asked for file by file, and anything typed.
A rename never replaces an existing file.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quillfold developers")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
