#!/usr/bin/env bash
# The page as deployed on Debian's nginx with scripts/nginx/zelto.conf:
#   tests/web/nginx_run.sh SITE_DIR ZELTO OUT_DIR
# nginx runs from a configuration in a temporary folder, on a free port of the
# loopback address, as a process of this script (no service, nothing of the
# system's changed); the page's Chromium tests of the screens and of what is
# served run once against it, and nginx is stopped after them. SITE_DIR is
# scripts/build-web.sh's (with the compressed twins), ZELTO the native binary.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
site=$(realpath "$1")
zelto=$(realpath "$2")
out=$(mkdir -p "$3" && realpath "$3")
conf="$here/../../scripts/nginx/zelto.conf"
nginx=$(command -v nginx || echo /usr/sbin/nginx)
module=/usr/lib/nginx/modules/ngx_http_brotli_static_module.so
[ -x "$nginx" ] && [ -f "$module" ] ||
  { echo "nginx_run: nginx and its brotli_static module are needed (scripts/install-deps.sh)" >&2; exit 2; }

dir=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  rm -rf "$dir"
}
trap cleanup EXIT

port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
mkdir -p "$dir/temp"
cat >"$dir/nginx.conf" <<CONF
load_module $module;
daemon off;
master_process off;
worker_processes 1;
pid $dir/nginx.pid;
error_log $dir/error.log warn;
events { worker_connections 64; }
http {
    access_log off;
    client_body_temp_path $dir/temp/body;
    proxy_temp_path $dir/temp/proxy;
    fastcgi_temp_path $dir/temp/fastcgi;
    uwsgi_temp_path $dir/temp/uwsgi;
    scgi_temp_path $dir/temp/scgi;
    server {
        listen 127.0.0.1:$port;
        root $site;
        include $conf;
    }
}
CONF
"$nginx" -t -q -p "$dir" -e "$dir/error.log" -c "$dir/nginx.conf"
"$nginx" -p "$dir" -e "$dir/error.log" -c "$dir/nginx.conf" &
pid=$!
for _ in $(seq 50); do
  /usr/bin/python3 -c "import socket; socket.create_connection(('127.0.0.1', $port), 1)" 2>/dev/null && break
  sleep 0.1
done

# The browser and the tests in folders of their own, as the page's other tests.
. "$here/../support/isolated_home.sh"
isolated_home "$out/home"

ZELTO_SITE="$site" ZELTO="$zelto" ZELTO_WEB_OUT="$out" ZELTO_ORIGIN="http://127.0.0.1:$port" \
  node --test --test-concurrency=1 "$here/web_served_test.mjs" "$here/web_screens_test.mjs" ||
  { cat "$dir/error.log"; exit 1; }
