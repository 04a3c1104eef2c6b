#!/usr/bin/env bash
# The diagram window in the real program in a virtual X server: Ctrl+D opens
# it, the arrow keys turn it, and the pop-up's items copy it as PNG and as SVG
# text, read back from the clipboard.
# usage: diagram_e2e.sh ZELTO OUTDIR
set -uo pipefail
self=$(readlink -f "$0")
zelto=$(readlink -f "$1")
out=$2
. "$(dirname "$self")/x_session.sh"
needs xvfb-run xdotool xclip identify xmllint
in_x_server 1280x1024x24 "$out" "$self" "$zelto" "$out"
cd "$out" || exit 1
export XDG_STATE_HOME=$PWD/state XDG_CONFIG_HOME=$PWD/config HOME=$PWD

# Waits for the clipboard to offer TYPE and writes it to FILE.
clip_to() {
  for _ in $(seq 50); do
    if timeout 5 xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx "$1"; then
      timeout 5 xclip -o -selection clipboard -t "$1" >"$2" 2>/dev/null && [ -s "$2" ] && return 0
    fi
    sleep 0.2
  done
  return 1
}
# Runs a pop-up item of the calculator window by its underlined letter.
popup() {
  xdotool windowfocus --sync "$win"
  key F10
  key "$1"
}

"$zelto" -s n >>zelto.log 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT
focus_window '^ Zelto$'

typed '1;2;3k4;5;6='
key ctrl+d
diagram=$(find_window '^Zelto: diagram$')
[ -n "$diagram" ] || { echo "FAIL: Ctrl+D opened no diagram window"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$diagram")"
echo "ok: Ctrl+D opens the diagram window (${WIDTH}x${HEIGHT})"

popup g
if clip_to image/png home.png; then
  check "the PNG is the diagram's size" "480x400" "$(identify -format '%wx%h' home.png 2>/dev/null)"
else
  fail "no PNG on the clipboard"
fi

# Turned with the arrow keys, the drawing changes; Home brings it back.
xdotool windowfocus --sync "$diagram"
key Right Right Up
popup g
clip_to image/png turned.png || fail "no PNG after turning"
if cmp -s home.png turned.png; then fail "turning changed nothing"; else echo "ok: the arrow keys turn it"; fi
xdotool windowfocus --sync "$diagram"
key Home
popup g
clip_to image/png back.png || fail "no PNG after Home"
if cmp -s home.png back.png; then echo "ok: Home gives the default view"; else fail "Home did not go back"; fi

popup r
if clip_to image/svg+xml diagram.svg; then
  if xmllint --noout --nonet diagram.svg 2>xmllint.log; then echo "ok: the SVG is well-formed"; else fail "SVG: $(cat xmllint.log)"; fi
  grep -q 'a x b = (-3 ; 6 ; -3)' diagram.svg && echo "ok: the SVG shows the vector product" ||
    fail "the SVG lacks the vector product"
else
  fail "no SVG on the clipboard"
fi
timeout 5 xclip -o -selection clipboard >svg-text.txt 2>/dev/null
grep -q '^<?xml' svg-text.txt && echo "ok: the SVG is on the clipboard as text too" || fail "no SVG text"

# Beside the calculator, not over it; the calculator's keys typed in it reach
# the calculator; Ctrl+W closes it.
eval "$(xdotool getwindowgeometry --shell "$win" | sed 's/^/CALC_/')"
eval "$(xdotool getwindowgeometry --shell "$diagram")"
if [ $((X)) -ge $((CALC_X + CALC_WIDTH)) ] || [ $((X + WIDTH)) -le $((CALC_X)) ] ||
   [ $((Y)) -ge $((CALC_Y + CALC_HEIGHT)) ] || [ $((Y + HEIGHT)) -le $((CALC_Y)) ]; then
  echo "ok: the diagram opens beside the calculator"
else
  fail "the diagram at $X,$Y ${WIDTH}x$HEIGHT covers the calculator at $CALC_X,$CALC_Y"
fi
xdotool windowfocus --sync "$diagram"
key Escape
xdotool windowfocus --sync "$win"
key ctrl+d
diagram=$(find_window '^Zelto: diagram$')
xdotool windowfocus --sync "$diagram"
typed 'c7;8;9'
key ctrl+c
check "keys typed in the diagram reach the calculator" "(7 ; 8 ; 9)" "$(clip_becomes "(7 ; 8 ; 9)")"
key ctrl+w
sleep 0.5
[ -z "$(xdotool search --onlyvisible --name '^Zelto: diagram$')" ] && echo "ok: Ctrl+W closes it" ||
  fail "Ctrl+W left the diagram open"

kill $pid 2>/dev/null
[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all passed"
