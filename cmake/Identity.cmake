# The program's home address and identifiers, in one place. The about box,
# the copy-address command, the desktop entry, the AppStream metainfo, the
# changelog and the Debian package all take them from here.
set(ZELTO_APP_ID "org.example.Zelto")
set(ZELTO_HOMEPAGE "https://zelto.example.org/")
set(ZELTO_BUGS_URL "https://zelto.example.org/issues")
set(ZELTO_DEVELOPERS "The Zelto developers")
set(ZELTO_EMAIL "zelto@example.org")
set(ZELTO_SUMMARY "calculator for vectors, compound interest and currencies")
# The class part of the window's WM_CLASS: Qt takes the application name.
set(ZELTO_WM_CLASS "Zelto")
# The date of this version, for the metainfo's releases and the changelog.
set(ZELTO_RELEASE_DATE "2026-12-22")
set(ZELTO_RELEASE_DATE_RFC2822 "Tue, 22 Dec 2026 12:00:00 +0000")

set(ZELTO_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/src/platform/identity.hpp.in ${ZELTO_GENERATED_DIR}/platform/identity.hpp @ONLY)
