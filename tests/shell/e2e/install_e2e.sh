#!/usr/bin/env bash
# cmake --install into a scratch prefix: the binary, a desktop entry that
# desktop-file-validate accepts, and the icon in the hicolor theme folders.
# usage: install_e2e.sh BUILDDIR OUTDIR
set -uo pipefail
build=$1
prefix=$2
command -v desktop-file-validate >/dev/null || { echo "SKIP: desktop-file-validate is missing"; exit 77; }
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }

failures=0
need() { if [ -e "$prefix/$1" ]; then echo "ok: $1"; else echo "FAIL: $1 missing"; failures=$((failures + 1)); fi; }
need bin/zelto
modules=$(ls -d "$prefix"/lib/*/zelto "$prefix"/lib*/zelto 2>/dev/null | head -1)
for module in zelto-window zelto-pictures.so; do
  need "${modules#"$prefix"/}/$module"
done
need share/applications/org.example.Zelto.desktop
need share/icons/hicolor/scalable/apps/org.example.Zelto.svg
need share/metainfo/org.example.Zelto.metainfo.xml
need share/man/man1/zelto.1.gz
need share/doc/zelto/changelog.gz
for size in 16 22 24 32 48 64 128 256; do
  png=share/icons/hicolor/${size}x${size}/apps/org.example.Zelto.png
  need "$png"
  if command -v identify >/dev/null && [ -e "$prefix/$png" ]; then
    got=$(identify -format '%wx%h' "$prefix/$png")
    [ "$got" = "${size}x${size}" ] || { echo "FAIL: $png is $got"; failures=$((failures + 1)); }
  fi
done
if desktop-file-validate "$prefix/share/applications/org.example.Zelto.desktop"; then
  echo "ok: desktop entry valid"
else
  failures=$((failures + 1))
fi
grep -qx 'Icon=org.example.Zelto' "$prefix/share/applications/org.example.Zelto.desktop" || {
  echo "FAIL: the desktop entry names another icon"; failures=$((failures + 1)); }
if command -v man >/dev/null; then
  page=$(man -l "$prefix/share/man/man1/zelto.1.gz" 2>"$prefix/man.err")
  if [ -s "$prefix/man.err" ] || ! grep -q 'XDG_CONFIG_HOME' <<<"$page" || ! grep -q -- '--batch' <<<"$page"; then
    echo "FAIL: the manual page"; cat "$prefix/man.err"; failures=$((failures + 1))
  else
    echo "ok: manual page"
  fi
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/org.example.Zelto.metainfo.xml" >/dev/null ||
    { echo "FAIL: metainfo"; failures=$((failures + 1)); }
fi
zcat "$prefix/share/doc/zelto/changelog.gz" | head -1 | grep -q "^zelto ($("$prefix/bin/zelto" --version | cut -d' ' -f2))" ||
  { echo "FAIL: the changelog does not start with this version"; failures=$((failures + 1)); }
"$prefix/bin/zelto" --version | grep -q '^zelto ' || { echo "FAIL: the installed binary does not run"; failures=$((failures + 1)); }
# The installed program finds its picture library in its own library folder.
picture=$(echo '1;2;3{507}' | (cd "$prefix" && "$prefix/bin/zelto" --batch --picture-out picture.png))
[ "$picture" = "$(printf 'clipboard: picture 75x70\nfields: 1 | 2 | 3')" ] && [ -s "$prefix/picture.png" ] ||
  { echo "FAIL: the installed binary draws no picture: $picture"; failures=$((failures + 1)); }
exit $((failures > 0))
