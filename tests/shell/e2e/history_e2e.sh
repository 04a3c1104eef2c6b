#!/usr/bin/env bash
# The history window, memory recall and the zoom in the real window in a
# virtual X server, as a user tries them, and what the next start keeps.
# usage: history_e2e.sh ZELTO OUTDIR
set -uo pipefail
self=$(readlink -f "$0")
zelto=$(readlink -f "$1")
out=$2
. "$(dirname "$self")/x_session.sh"
needs xvfb-run xdotool xclip import convert
in_x_server 1280x1024x24 "$out" "$self" "$zelto" "$out"
cd "$out" || exit 1
# Private places for what the window keeps.
export XDG_STATE_HOME=$PWD/state XDG_CONFIG_HOME=$PWD/config HOME=$PWD

size_becomes() {  # size_becomes WINDOW WxH: prints the size at the end
  local got=""
  for _ in $(seq 50); do
    eval "$(xdotool getwindowgeometry --shell "$1")"; got="${WIDTH}x${HEIGHT}"
    [ "$got" = "$2" ] && break; sleep 0.2
  done
  printf '%s' "$got"
}
start() {
  "$zelto" -s >>zelto.log 2>&1 &
  pid=$!
  focus_window '^ Zelto$'
}
trap 'kill $pid 2>/dev/null' EXIT

start
typed '1;2;3+4;5;6='
key ctrl+h
hist=$(find_window '^Zelto: history$')
[ -n "$hist" ] || fail "Ctrl+H opened no history window"
xdotool windowfocus --sync "$hist"
key ctrl+c
check "Ctrl+C copies the newest entry" "(1 ; 2 ; 3) + (4 ; 5 ; 6) = (5 ; 7 ; 9)" \
  "$(clip_becomes "(1 ; 2 ; 3) + (4 ; 5 ; 6) = (5 ; 7 ; 9)")"

# Cleared fields, then Enter in the history puts the result back; Ctrl+C in
# the calculator copies the fields as shown.
xdotool windowfocus --sync "$win"
typed 'c'
xdotool windowfocus --sync "$hist"
key Return
xdotool windowfocus --sync "$win"
key ctrl+c
check "Enter puts the result back into the fields" "(5 ; 7 ; 9)" "$(clip_becomes "(5 ; 7 ; 9)")"

# Put back leaves a finished value, from every state: after an error the keys
# work again, and a digit typed afterwards starts a new number.
while IFS='|' read -r before after expected; do
  typed "c$before"
  xdotool windowfocus --sync "$hist"
  key Return
  xdotool windowfocus --sync "$win"
  typed "$after"
  key ctrl+c
  check "put back after '$before', then '$after'" "$expected" "$(clip_becomes "$expected")"
done <<'CASES'
1;2;3/;0=|3|(3 ; 7 ; 9)
1;2;3/;0+|3|(3 ; 7 ; 9)
4|3|(3 ; 7 ; 9)
4+5|3|(3 ; 7 ; 9)
CASES

# Store with the M1 button (client 312,122), clear, recall with Ctrl+1.
typed 'c7;8'
xdotool mousemove --window "$win" 312 122 click 1
sleep 0.3
typed 'c'
key ctrl+1
key ctrl+c
check "Ctrl+1 brings M1 back" "(7 ; 8 ; 0)" "$(clip_becomes "(7 ; 8 ; 0)")"

# Zoom to 200 %: twice the pixels, drawn at that size.
key ctrl+plus
key ctrl+plus
check "Ctrl++ twice: 200 %" "680x500" "$(size_becomes "$win" 680x500)"
sleep 0.5
import -window "$win" zoom200.png
pixel() { convert zoom200.png -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:; }
check "blue ground at 200 %" "0,0,255" "$(pixel 672 400)"
check "field background at 200 %" "0,0,0" "$(pixel 236 28)"
check "green disc at 200 %" "0,255,0" "$(pixel 10 150)"
key ctrl+q
wait $pid 2>/dev/null

check "the kept history is private" "600" "$(stat -c %a state/zelto/history 2>/dev/null)"
check "its folder too" "700" "$(stat -c %a state/zelto 2>/dev/null)"

# The next start: the same size, and the history is there.
start
check "the zoom is remembered" "680x500" "$(size_becomes "$win" 680x500)"
printf 'nothing' | xclip -i -selection clipboard
key ctrl+h
hist=$(find_window '^Zelto: history$')
xdotool windowfocus --sync "$hist"
key ctrl+c
check "the history of the last run" "(1 ; 2 ; 3) + (4 ; 5 ; 6) = (5 ; 7 ; 9)" \
  "$(clip_becomes "(1 ; 2 ; 3) + (4 ; 5 ; 6) = (5 ; 7 ; 9)")"
xdotool windowfocus --sync "$win"
key ctrl+q
wait $pid 2>/dev/null

[ $failures -eq 0 ] && echo "all history, recall and zoom checks passed"
exit $((failures > 0))
