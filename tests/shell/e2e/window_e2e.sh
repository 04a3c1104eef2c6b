#!/usr/bin/env bash
# The real window in a virtual X server: typed keys, the pop-up, the desktop
# clipboard (text and image/png) and the colours on the screen.
# usage: window_e2e.sh ZELTO OUTDIR
set -uo pipefail
self=$(readlink -f "$0")
zelto=$(readlink -f "$1")
out=$2
. "$(dirname "$self")/x_session.sh"
needs xvfb-run xdotool xclip import convert
# No zelto.ini or list file here: the window starts with its defaults.
in_x_server 800x600x24 "$out" "$self" "$zelto" "$out"
cd "$out" || exit 1

offers_png() {
  for _ in $(seq 50); do clip -t TARGETS | grep -qx 'image/png' && return 0; sleep 0.2; done
  return 1
}
wait_box() { timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" >/dev/null; }

"$zelto" -s >zelto.log 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null' EXIT
focus_window '^ Zelto$'

# 1;2;3+4;5;6= shows 5, 7 and 9. The copy key copies the task now (after an
# operator) and shows it first in a box, which Return closes.
typed '1;2;3+4;5;6='
typed 'o'
wait_box copied || fail "no \"copied\" box after the o key"
key Return
expected="(5.00 ; 7.00 ; 9.00) = (5.00 ; 7.00 ; 9.00)"
check "typed sum, copied with the o key" "$expected" "$(clip_becomes "$expected")"

# A pasted task, evaluated by "=".
typed 'c'
printf '(1;-2;3) - (0.5;1;1_1/2)' | xclip -i -selection clipboard
typed 't='
key F10 Down Down Down Down Down Down Right v
check "pasted task evaluated, vector copied from the pop-up" "(0.50 ; -3.00 ; 1.50)" \
  "$(clip_becomes "(0.50 ; -3.00 ; 1.50)")"

# The vector as a picture from the pop-up's copy menu: an image/png offer.
key F10 Down Down Down Down Down Down Right c
if offers_png; then
  clip -t image/png >vector.png
  check "vector picture size" "75x70" "$(identify -format '%wx%h' vector.png 2>/dev/null)"
else
  fail "the clipboard offers no image/png after the bitmap copy"
fi

# The screen: blue ground, red and green discs, yellow on black fields, grey keys.
xdotool mousemove --window "$win" 300 150 click 1
sleep 0.5
import -window root screen.png
eval "$(xdotool getwindowgeometry --shell "$win")"
pixel() { convert screen.png -format "%[fx:int(255*p{$((X + $1)),$((Y + $2))}.r)],%[fx:int(255*p{$((X + $1)),$((Y + $2))}.g)],%[fx:int(255*p{$((X + $1)),$((Y + $2))}.b)]" info:; }
check "blue ground" "0,0,255" "$(pixel 330 5)"
check "red disc" "255,0,0" "$(pixel 200 10)"
check "green disc" "0,255,0" "$(pixel 5 75)"
check "field background" "0,0,0" "$(pixel 118 14)"
yellow=$(convert screen.png -crop "100x16+$((X + 116))+$((Y + 12))" +repage -fill black +opaque '#ffff00' -format '%[fx:mean>0?1:0]' info:)
check "yellow digits in field 0" "1" "$yellow"

kill $pid 2>/dev/null
wait $pid 2>/dev/null

# A fresh window: the vector as a picture marks the operand column shown, and
# the screen shows it at once (its numbers on white boxes), before any key.
"$zelto" -s >>zelto.log 2>&1 &
pid=$!
win=$(xdotool search --sync --onlyvisible --name '^ Zelto$' | head -1)
[ -n "$win" ] || { echo "FAIL: no second window"; exit 1; }
xdotool windowfocus --sync "$win"
sleep 0.5
typed '1;2;3'
white_in_operand() {
  import -window root operand.png
  eval "$(xdotool getwindowgeometry --shell "$win")"
  convert operand.png -crop "80x68+$((X + 10))+$((Y + 2))" +repage -fill black +opaque '#ffffff' \
    -format '%[fx:maxima.r>0?1:0]' info:
}
check "no operand column before the picture" "0" "$(white_in_operand)"
key F10 Down Down Down Down Down Down Right c
offers_png || fail "no picture after the second bitmap copy"
shown=0
for _ in $(seq 25); do shown=$(white_in_operand); [ "$shown" = 1 ] && break; sleep 0.2; done
check "the operand column at once after the picture" "1" "$shown"
kill $pid 2>/dev/null
wait $pid 2>/dev/null

# Under a dark style sheet, as users of dark desktops give one, nothing covers
# the operand column, the operator and the marker: the discs show around them.
printf 'QWidget { background-color: #232629; color: #eff0f1; }\n' >dark.qss
"$zelto" -stylesheet "$PWD/dark.qss" >>zelto.log 2>&1 &
pid=$!
win=$(xdotool search --sync --onlyvisible --name '^ Zelto$' | head -1)
[ -n "$win" ] || { echo "FAIL: no window under the style sheet"; exit 1; }
xdotool windowfocus --sync "$win"
sleep 0.5
typed '1;2;3+'
sleep 0.5
import -window root dark.png
eval "$(xdotool getwindowgeometry --shell "$win")"
# Pixels of the style sheet's background in the painted parts (10,2)-(116,80).
covered=$(convert dark.png -crop "106x78+$((X + 10))+$((Y + 2))" +repage -fill white +opaque '#232629' \
  -fill black -opaque '#232629' -negate -format '%[fx:int(mean*w*h+0.5)]' info:)
check "nothing of the style sheet's background over the painted parts" "0" "$covered"
kill $pid 2>/dev/null
wait $pid 2>/dev/null
[ $failures -eq 0 ] && echo "all window checks passed"
exit $((failures > 0))
