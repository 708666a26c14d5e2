#!/usr/bin/env bash
# ZMSetup on an X window, as a player uses it: the settings dialog shows its
# background, the mouse picks 1024 x 768 at 60 Hz and 32 bits and presses
# Start; then OPTION.DAT in the game folder holds them and the launcher
# beside the program was started there with no arguments.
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
printf '[Software\\Brovant Software\\Zelmora]\nVersion=1.00\nPath=%s\n' "$game" >"$scratch/bin/registry.ini"

SDL_VIDEODRIVER=x11 ZM_MSGBOX=stderr "$scratch/bin/ZMSetup" 2>"$scratch/stderr" &
pid=$!
window="$(timeout 30 xdotool search --sync --onlyvisible --name '^Zelmora$' | head -n1)" || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 402 ] && [ "$HEIGHT" = 302 ] || fail "the dialog is $WIDTH x $HEIGHT"
sleep 0.5

# The background picture's own colour, right of the lists.
colour="$(import -window root -crop "1x1+$((X + 380))+$((Y + 250))" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n1)"
[ "$colour" = "#2E4A62" ] || fail "the background reads $colour"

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
if grep -q "the picture\|the icon" "$scratch/stderr"; then fail "a picture was not read"; fi
echo "zmsetup-on-xvfb: OPTION.DAT holds 1024 x 768 x 32 at 60 Hz"
