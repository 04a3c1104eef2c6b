# Sourced by the scripts that drive the real window in a virtual X server:
# the server they run in and the helpers that type, wait and compare.
. "$(dirname "${BASH_SOURCE[0]}")/../../support/isolated_home.sh"

# needs TOOL...: skips the test (status 77) when a tool is missing.
needs() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing (scripts/install-deps.sh installs it)"; exit 77; }
  done
}
# in_x_server SCREEN OUT SCRIPT ARGS...: the first time through, a fresh OUT
# that holds the test's own home and XDG folders, and the script again inside
# a server (and so a clipboard) of its own; inside, it returns.
in_x_server() {
  local screen=$1 out=$2
  shift 2
  [ -n "${ZELTO_E2E_INNER:-}" ] && return 0
  rm -rf "$out" && mkdir -p "$out"
  # The script changes into OUT itself, as it is given.
  isolated_home "$out" && cd "$OLDPWD" || exit 1
  ZELTO_E2E_INNER=1 exec xvfb-run -a -s "-screen 0 $screen" "$@"
}

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() {  # check WHAT EXPECTED ACTUAL
  if [ "$2" = "$3" ]; then echo "ok: $1"; else fail "$1: expected '$2', got '$3'"; fi
}
key() { xdotool key --clearmodifiers "$@"; sleep 0.3; }
typed() { xdotool type --delay 40 "$1"; sleep 0.3; }
find_window() { timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -1; }
# focus_window NAME: sets win to the visible window of that name, focused;
# without one the test cannot go on.
focus_window() {
  win=$(find_window "$1")
  [ -n "$win" ] || { echo "FAIL: no window"; exit 1; }
  xdotool windowfocus --sync "$win"
  sleep 0.5
}
clip() { timeout 5 xclip -o -selection clipboard "$@" 2>/dev/null; }
# A slow machine may take a while to answer a key: wait for what must come,
# up to ten seconds, instead of trusting a fixed pause.
clip_becomes() {  # clip_becomes EXPECTED [xclip options]: prints what the clipboard holds at the end
  local expected=$1 got=""
  shift
  for _ in $(seq 50); do got=$(clip "$@"); [ "$got" = "$expected" ] && break; sleep 0.2; done
  printf '%s' "$got"
}
