#!/usr/bin/env bash
# The desktop's ways in the real window under a virtual X server: the keys of
# every Linux program, the settings file in the XDG folders, what is
# remembered, the window class, the German translation and the AT-SPI tree
# that a screen reader reads.
# usage: desktop_e2e.sh ZELTO DESKTOP_ENTRY OUTDIR
set -uo pipefail
self=$(readlink -f "$0")
here=$(dirname "$self")
zelto=$(readlink -f "$1")
entry=$(readlink -f "$2")
out=$3
. "$here/x_session.sh"
needs xvfb-run xdotool xclip xprop dbus-run-session
if [ -z "${ZELTO_E2E_INNER:-}" ]; then
  rm -rf "$out" && mkdir -p "$out"
  out=$(readlink -f "$out")
  # A session bus of its own, on which the accessibility bus starts; its
  # socket goes into the runtime folder of this run's own tree, so that two
  # runs at once never share (or remove) each other's bus.
  isolated_home "$out" || exit 1
  ZELTO_E2E_INNER=1 exec dbus-run-session -- xvfb-run -a -s "-screen 0 800x600x24" "$self" "$zelto" "$entry" "$out"
fi
cd "$out" || exit 1
export XDG_CONFIG_HOME=$out/config XDG_CONFIG_DIRS=$out/system LC_ALL= LANGUAGE= LANG=C.UTF-8
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
mkdir -p "$XDG_CONFIG_HOME/zelto"
# The rates come from the user's config folder; the current folder has none.
printf '2.0\n3.0\n' >"$XDG_CONFIG_HOME/zelto/zelto.ini"

copied() { printf 'stale' | xclip -i -selection clipboard; key ctrl+c; clip_becomes "$1"; }
start() {  # start [ENV=VALUE...]: the window, focused; sets pid and win
  env "$@" "$zelto" -s >>zelto.log 2>&1 &
  pid=$!
  focus_window Zelto
}
stop() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
# Reads the AT-SPI tree; a reader that could not reach the accessibility bus
# in time (it aborts then) tries again.
atspi() {
  local attempt
  for attempt in 1 2 3; do
    /usr/bin/python3 "$here/atspi_read.py" >atspi.out 2>atspi.err && { cat atspi.out; return 0; }
    grep -q "accessibility bus" atspi.err || break
    sleep 1
  done
  cat atspi.out atspi.err
  return 1
}
trap 'kill $pid 2>/dev/null' EXIT

start
check "the window class is the desktop entry's StartupWMClass" \
  "$(sed -n 's/^StartupWMClass=//p' "$entry")" "$(xprop -id "$win" WM_CLASS | sed 's/.*, "\(.*\)"$/\1/')"

# The AT-SPI tree of a fresh window, and after a computation: the fields, the
# operand and the result.
atspi || failures=$((failures + 1))
key Escape
# What a reader speaks without the focus moving: every computation, once.
/usr/bin/python3 "$here/atspi_announce.py" || failures=$((failures + 1))
key Escape

# Ctrl+C copies the one number of a result that is one number, else the
# fields as shown; the dollar rate came from the XDG file.
typed '2n'
check "dollar rate from \$XDG_CONFIG_HOME/zelto/zelto.ini, Ctrl+C" "6" "$(copied "6")"
key Escape
check "Escape clears" "(0 ; 0 ; 0)" "$(copied "(0 ; 0 ; 0)")"
printf ' 3,25\n' | xclip -i -selection clipboard
key ctrl+v
check "Ctrl+V of a number with a decimal comma" "(3.25 ; 0 ; 0)" "$(copied "(3.25 ; 0 ; 0)")"
printf '(1;-2;3)' | xclip -i -selection clipboard
key ctrl+v
check "Ctrl+V of a vector pastes as t does" "(1 ; -2 ; 3)" "$(copied "(1 ; -2 ; 3)")"
key Escape
# A lone number replaces the number being typed, with the sign of the text,
# and what a field cannot hold is written as t writes it.
while IFS='|' read -r keys text expected; do
  typed "$keys"
  printf '%s' "$text" | xclip -i -selection clipboard
  key ctrl+v
  check "Ctrl+V of '$text' after '$keys'" "$expected" "$(copied "$expected")"
  key Escape
done <<'CASES'
1.5|2.5|(2.5 ; 0 ; 0)
5_|-3|(-3 ; 0 ; 0)
5_|3|(3 ; 0 ; 0)
7|0.12345678901234567|(0.1234568 ; 0 ; 0)
4|1.5e3|(1500 ; 0 ; 0)
CASES
# The keypad's decimal key on a German layout types a comma (KP_Separator).
setxkbmap de 2>/dev/null && layout=de || layout=us
typed '1'; key KP_Separator; typed '5'
check "keypad decimal key on the $layout layout" "(1.5 ; 0 ; 0)" "$(copied "(1.5 ; 0 ; 0)")"
key KP_Decimal; typed '2'
check "keypad decimal key again" "(1.52 ; 0 ; 0)" "$(copied "(1.52 ; 0 ; 0)")"
setxkbmap us 2>/dev/null
key Escape


# Ctrl+Q closes; the position is remembered, privately; the next start takes it.
xdotool windowmove --sync "$win" 300 200
sleep 0.3
key ctrl+q
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "Ctrl+Q did not close the window"
wait "$pid" 2>/dev/null
check "remembered state is private" "600 700" \
  "$(stat -c %a "$XDG_CONFIG_HOME/zelto/remembered.conf") $(stat -c %a "$XDG_CONFIG_HOME/zelto")"
check "the settings file is not written" "$(printf '2.0\n3.0')" "$(cat "$XDG_CONFIG_HOME/zelto/zelto.ini")"
start
eval "$(xdotool getwindowgeometry --shell "$win")"
check "the window comes back where it was" "300,200" "$X,$Y"
key ctrl+w
wait "$pid" 2>/dev/null

# A desktop in another language: the boxes speak it. Each line: the
# language, its locale, the title of the box a second comma brings (a
# pattern: the window system may hold a non-ASCII title in another encoding).
while read -r language locale title; do
  start LANG="$locale" LANGUAGE="$language"
  typed '1,2,'
  if timeout 10 xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null; then
    echo "ok: $language box"
  else
    fail "no $language box \"$title\" after a second comma"
  fi
  key Return
  stop
done <<'LANGUAGES'
de de_DE.UTF-8 zelto: Meldung
fr fr_FR.UTF-8 zelto.*: message
es es_ES.UTF-8 zelto: mensaje
LANGUAGES

# The batch mode reads the same settings file and prints the texts untranslated.
batch=$(printf '1,2,' | LANG=de_DE.UTF-8 LANGUAGE=de "$zelto" --batch 2>&1)
grep -q '^zelto: message: comma has already been entered' <<<"$batch" || fail "batch under German: $batch"
batch=$(printf '2n' | "$zelto" --batch 2>&1)
check "the batch mode reads the same settings file" "fields: 6 | 0 | 0" "$batch"
[ "$(ls "$XDG_CONFIG_HOME/zelto")" = "$(printf 'remembered.conf\nzelto.ini')" ] || fail "batch wrote state"

[ $failures -eq 0 ] && echo "all desktop checks passed"
exit $((failures > 0))
