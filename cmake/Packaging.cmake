# The Debian package: after a build, `cpack -G DEB` in the build directory
# makes zelto_VERSION_ARCH.deb, which `apt-get install ./zelto_*.deb` installs
# with its Qt libraries. The shell's install rules give it the binary, the
# desktop entry (the menu item) and the icons.
if(NOT ZELTO_WITH_QT)
  return()
endif()

# The program's licence and that of the drawing font compiled into it (the
# DejaVu faces' licence asks to travel with every copy).
file(READ ${PROJECT_SOURCE_DIR}/LICENSE program_licence)
file(READ ${PROJECT_SOURCE_DIR}/src/qtcanvas/fonts/LICENSE font_licence)
file(WRITE ${PROJECT_BINARY_DIR}/copyright
  "${program_licence}\nThe drawing font, cut from DejaVu Sans Mono and its bold and named \"Zelto Mono\":\n\n${font_licence}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/src/qtcanvas/fonts/LICENSE)
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${ZELTO_DEVELOPERS}")
set(CPACK_PACKAGE_CONTACT "${ZELTO_DEVELOPERS} <${ZELTO_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${ZELTO_SUMMARY}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZELTO_HOMEPAGE}")
# The summary is the synopsis line; this is the text below it.
set(CPACK_PACKAGE_DESCRIPTION "Zelto computes with vectors of two and three components: sums, scaling,
scalar and vector products, lengths, normalisation and angles, with numbers
typed as decimals or mixed fractions. It also gives compound interest, the
end value of annual payments, the capital after a list file of yearly rates
and payments, and currency conversion. Vectors and tasks go to and from the
clipboard as text and as pictures. A batch mode runs it without a window.")
# The Qt libraries (and with libqt6gui6 its X11 platform plugin) come from
# the binary's own links, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations: OK, Cancel and the file dialog in the desktop's
# language, as the window's own texts are.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
