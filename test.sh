#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)

echo "== the code style"
scripts/check-format.sh

# Every test runs as a user whose home and files no test may read or change.
. tests/support/simulated_user.sh

echo "== build and test (warnings are errors)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELTO_BUILD_TESTS=ON -DZELTO_WITH_QT=ON >/dev/null
cmake --build build -j"$jobs"
ZELTO_BUILDS=build as_user ctest --test-dir build -j"$jobs" --no-tests=error --output-on-failure --timeout 120

echo "== the instructions of the list file, the keys and the window's start against bench/instructions.txt"
bench/instruction_gate.py build

echo "== the calculator without Qt"
cmake -S . -B build-noqt -G Ninja -DZELTO_WITH_QT=OFF >/dev/null
cmake --build build-noqt -j"$jobs"
ZELTO_BUILDS=build-noqt as_user ctest --test-dir build-noqt -j"$jobs" --no-tests=error --output-on-failure --timeout 120

echo "== the page: WebAssembly build, tested in Chromium"
scripts/build-web.sh build-web
as_user tests/web/run.sh build-web/site build/src/batch/zelto build/tests/web/web_desktop_surface build-web/test-out
echo "== the page on nginx, as deployed (a loopback port, stopped after)"
as_user tests/web/nginx_run.sh build-web/site build/src/batch/zelto build-web/test-out-nginx

echo "== every test again under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELTO_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs"
# fontconfig, under Qt's fonts, keeps its caches to the end of the process:
# that one leak is suppressed, every other one fails the test.
LSAN_OPTIONS="suppressions=$PWD/tests/hostile/lsan.supp:print_suppressions=0" ZELTO_BUILDS=build-asan \
  as_user ctest --test-dir build-asan -j"$jobs" --no-tests=error --output-on-failure --timeout 300

echo "== fuzzing: every target for ${ZELTO_FUZZ_SECONDS:=45} s, in parallel"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DZELTO_WITH_QT=OFF -DZELTO_BUILD_FUZZ=ON \
  -DZELTO_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz -j"$jobs"
as_user fuzz/run.sh build-fuzz "$ZELTO_FUZZ_SECONDS"

echo "== Debian package: contents, dependencies, and the packed binary runs"
rm -rf build/package
(cd build && cpack -G DEB -B package >/dev/null)
deb=$(ls build/package/zelto_*.deb)
contents=$(dpkg-deb -c "$deb")
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for f in ./usr/bin/zelto ./usr/lib/$multiarch/zelto/zelto-window ./usr/lib/$multiarch/zelto/zelto-pictures.so \
         ./usr/share/applications/org.example.Zelto.desktop \
         ./usr/share/icons/hicolor/scalable/apps/org.example.Zelto.svg \
         ./usr/share/icons/hicolor/48x48/apps/org.example.Zelto.png ./usr/share/doc/zelto/copyright \
         ./usr/share/doc/zelto/changelog.gz ./usr/share/man/man1/zelto.1.gz \
         ./usr/share/metainfo/org.example.Zelto.metainfo.xml; do
  grep -q " $f\$" <<<"$contents" || { echo "package lacks $f"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -q "$d" <<<"$depends" || { echo "package does not depend on $d: $depends"; exit 1; }
done
rm -rf build/package/root && dpkg-deb -x "$deb" build/package/root
packed() { tests/support/isolated_home.sh "$PWD/build/package/root/usr/bin/zelto" "$@"; }
[ "$(echo '1;2;3+4;5;6=' | packed --batch)" = "fields: 5 | 7 | 9" ] ||
  { echo "the packed binary does not compute"; exit 1; }
# A picture opens the packed QImage library from the program's library folder.
[ "$(echo '1;2;3{507}' | packed --batch --picture-out "$PWD/build/package/picture.png")" = \
  "$(printf 'clipboard: picture 75x70\nfields: 1 | 2 | 3')" ] && [ -s build/package/picture.png ] ||
  { echo "the packed binary draws no picture"; exit 1; }
# Debian's hardening in the programs and the library: PIE, full RELRO with
# BIND_NOW, and the C library's checked (fortified) functions.
# readelf's whole output first: grep -q stops reading at its first match,
# and under pipefail the reader's broken pipe would fail the check at random.
for f in build/package/root/usr/bin/zelto build/package/root/usr/lib/$multiarch/zelto/*; do
  segments=$(readelf -lW "$f") dynamic=$(readelf -dW "$f") symbols=$(readelf --dyn-syms -W "$f")
  grep -q GNU_RELRO <<<"$segments" || { echo "$f: no RELRO"; exit 1; }
  grep -q 'BIND_NOW' <<<"$dynamic" || { echo "$f: no BIND_NOW"; exit 1; }
  grep -q 'FLAGS_1.*NOW' <<<"$dynamic" || { echo "$f: no full RELRO"; exit 1; }
  grep -q '__[a-z0-9_]*_chk' <<<"$symbols" || { echo "$f: no fortified functions"; exit 1; }
done
for f in build/package/root/usr/bin/zelto build/package/root/usr/lib/$multiarch/zelto/zelto-window; do
  header=$(readelf -hW "$f") dynamic=$(readelf -dW "$f")
  grep -q 'DYN (Position-Independent' <<<"$header" && grep -q 'FLAGS_1.*PIE' <<<"$dynamic" ||
    { echo "$f is no PIE"; exit 1; }
done
appstreamcli validate --no-net build/package/root/usr/share/metainfo/org.example.Zelto.metainfo.xml
man -l build/package/root/usr/share/man/man1/zelto.1.gz 2>&1 >/dev/null | grep . && { echo "the manual page has faults"; exit 1; }
# Errors and warnings fail; the overrides file says why each one left is
# acceptable. lintian refuses to run as root without this switch.
lintian --fail-on error,warning --allow-root --suppress-tags-from-file scripts/lintian-overrides "$deb"
# Not even an informational hardening tag.
lintian -I --allow-root "$deb" | grep hardening- && { echo "lintian finds the package not hardened"; exit 1; }
echo "$deb: $depends"

echo "== the user's home and files are as they were"
user_unchanged

echo "== all tests passed"
