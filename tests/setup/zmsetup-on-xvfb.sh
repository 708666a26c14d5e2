#!/usr/bin/env bash
# ZMSetup on an X window, as a player uses it: the settings dialog shows its
# background, the mouse picks 1024 x 768 at 60 Hz and 32 bits and presses
# Start; then OPTION.DAT in the game folder holds them and the launcher
# beside the program was started there with no arguments. Then the autorun
# menu shows its background and buttons and closes on EXIT. The kit's
# pictures are checked for their sizes at 24 bits first.
#   zmsetup-on-xvfb.sh ZMSETUP DATAKIT   (run by tests/run-on-xvfb)
set -euo pipefail
program="$1" kit="$2"
scratch="$(mktemp -d)"
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$scratch"' EXIT
fail() { echo "zmsetup-on-xvfb: $*" >&2; cat "$scratch/stderr" >&2 2>/dev/null || true; exit 1; }

game="$scratch/game folder"  # a space in Path
mkdir -p "$scratch/bin" "$game"
cp "$program" "$scratch/bin/ZMSetup"
"$kit" --setup-files "$scratch/bin" >/dev/null
cat >"$scratch/bin/zelmora" <<LAUNCHER
#!/bin/sh
{ pwd; echo "\$#"; } >"$scratch/launched"
LAUNCHER
chmod +x "$scratch/bin/zelmora"
# Each picture's width, height and bits a pixel from its BMP header.
picture_is() {
  local file="$scratch/bin/$1"
  [ -f "$file" ] || fail "$1 is missing"
  read -r w h <<<"$(od -An -tu4 -j18 -N8 "$file")"
  bits="$(od -An -tu2 -j28 -N2 "$file" | tr -d ' ')"
  [ "$w $h $bits" = "$2 $3 24" ] || fail "$1 is $w x $h at $bits bits"
}
picture_is bitmap161.bmp 400 300
picture_is bitmap136.bmp 600 400
for n in 117 118 129 130 132 133 134 135 172 173; do picture_is "bitmap$n.bmp" 232 28; done
for n in 131 138; do picture_is "bitmap$n.bmp" 108 48; done
for n in 169 170; do picture_is "bitmap$n.bmp" 228 24; done
for n in 174 175; do picture_is "bitmap$n.bmp" 120 28; done
picture_is icon125.bmp 32 32

printf '[Software\\Brovant Software\\Zelmora]\nVersion=1.00\nPath=%s\n' "$game" >"$scratch/bin/registry.ini"

SDL_VIDEODRIVER=x11 ZM_MSGBOX=stderr "$scratch/bin/ZMSetup" 2>"$scratch/stderr" &
pid=$!
window="$(timeout 30 xdotool search --sync --onlyvisible --name '^Zelmora$' | head -n1)" || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 402 ] && [ "$HEIGHT" = 302 ] || fail "the dialog is $WIDTH x $HEIGHT"

# Waits up to ten seconds for the screen's pixel at (x, y) to read #RRGGBB.
expect_colour() {
  local colour=
  for _ in $(seq 50); do
    colour="$(import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n1)"
    [ "$colour" = "$3" ] && return 0
    sleep 0.2
  done
  fail "$4 reads $colour, not $3"
}
# The background picture's own colour, right of the lists.
expect_colour $((X + 380)) $((Y + 250)) "#2E4A62" "the background"

click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.3
}
click 137 166  # drops the screen modes
click 137 226  # its fourth row: "1024 x 768  60Hz"
click 136 213  # drops the colour depths
click 136 245  # its second row: "32-bit"
click 204 276  # Start

for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "ZMSetup is still open"
wait "$pid" || fail "ZMSetup ended with $?"
pid=

option="$game/OPTION.DAT"
[ -f "$option" ] || fail "no OPTION.DAT"
[ "$(stat -c %s "$option")" = 18 ] || fail "OPTION.DAT is not 18 bytes"
read -r -a fields <<<"$(od -An -tu4 -N16 "$option")"
[ "${fields[*]}" = "1024 768 32 60" ] || fail "OPTION.DAT holds ${fields[*]}"
[ "$(od -An -tu1 -j16 "$option" | tr -s ' ')" = " 0 0" ] || fail "OPTION.DAT does not end in two zero bytes"

for _ in $(seq 50); do [ -s "$scratch/launched" ] && break; sleep 0.1; done
[ -s "$scratch/launched" ] || fail "the launcher was not started"
[ "$(sed -n 1p "$scratch/launched")" = "$game" ] || fail "the launcher started in $(sed -n 1p "$scratch/launched")"
[ "$(sed -n 2p "$scratch/launched")" = 0 ] || fail "the launcher got arguments"
if grep -q "the picture\|the icon\|no text" "$scratch/stderr"; then fail "a picture or a text was not read"; fi

SDL_VIDEODRIVER=x11 ZM_MSGBOX=stderr "$scratch/bin/ZMSetup" --autorun 2>"$scratch/stderr" &
pid=$!
window="$(timeout 30 xdotool search --sync --onlyvisible --name '^Zelmora$' | head -n1)" || fail "no menu window"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 600 ] && [ "$HEIGHT" = 400 ] || fail "the menu is $WIDTH x $HEIGHT"
# The background below its title band, then EXIT's own normal colour.
expect_colour $((X + 400)) $((Y + 250)) "#5C3422" "the menu's background"
expect_colour $((X + 10)) $((Y + 297)) "#4A4A4A" "the EXIT button"
click 116 300  # EXIT
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the menu is still open"
wait "$pid" || fail "the menu ended with $?"
pid=
if grep -q "the picture\|the icon" "$scratch/stderr"; then fail "a menu picture was not read"; fi
echo "zmsetup-on-xvfb: OPTION.DAT holds 1024 x 768 x 32 at 60 Hz; the menu closed on EXIT"
