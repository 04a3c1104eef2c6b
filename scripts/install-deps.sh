#!/usr/bin/env bash
# Installs, with apt, what building, running and testing Zelto needs on Debian 12,
# and only what is missing. Runs as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth xdotool xclip x11-apps imagemagick
  desktop-file-utils fonts-dejavu-core python3 file dpkg-dev time
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n appstream lintian man-db gzip x11-utils
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus dbus-x11
  emscripten chromium librsvg2-bin fonttools python3-brotli esbuild
  valgrind libboost-dev python3-sympy
  nginx libnginx-mod-http-brotli-static
)
if [ "${1:-}" = "--run-only" ]; then
  packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
            fonts-dejavu-core python3 fonttools
            qt6-tools-dev qt6-l10n-tools gzip libboost-dev)
fi

# The page: emscripten builds it, rsvg-convert and ImageMagick make its app
# icons, pyftsubset cuts its font, esbuild minifies its scripts, Python
# serves it (Brotli-compressed).
if [ "${1:-}" = "--web" ]; then
  packages=(cmake ninja-build emscripten librsvg2-bin imagemagick fonttools python3 python3-brotli esbuild
            libboost-dev)
fi

missing=()
# The page's browser tests run playwright-core from npm; a Node.js of another
# origin (it brings its own npm) is as good as Debian's.
if [ "${1:-}" != "--run-only" ] && [ "${1:-}" != "--web" ]; then
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
fi
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
echo "installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
