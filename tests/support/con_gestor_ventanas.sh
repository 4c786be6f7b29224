#!/usr/bin/env bash
# con_gestor_ventanas.sh WxH PROGRAM [ARGS...]
# Runs a window test on a virtual screen of WxH with a window manager (Xvfb and
# openbox): there the window system frames windows after they are shown and places
# them itself, which the offscreen platform cannot show. Without Xvfb or openbox
# the test is skipped (status 77).
set -u
if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null; then
  echo "Xvfb or openbox is not installed: skipped"
  exit 77
fi
tam=$1; shift
dir=$(mktemp -d)
xvfb=""; gestor=""
terminar() {
  [ -n "$gestor" ] && kill "$gestor" 2>/dev/null && wait "$gestor" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$dir"
}
trap terminar EXIT
mkfifo "$dir/pantalla"
Xvfb -displayfd 3 -screen 0 "${tam}x24" -nolisten tcp 3>"$dir/pantalla" 2>"$dir/xvfb.log" &
xvfb=$!
# The server writes its display number once it takes clients.
read -r numero <"$dir/pantalla" || { cat "$dir/xvfb.log"; exit 1; }
export DISPLAY=":$numero"
openbox --sm-disable >"$dir/openbox.log" 2>&1 &
gestor=$!
# Windows shown before the manager runs are not framed: wait for its mark on the root.
if command -v xprop >/dev/null; then
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    kill -0 "$gestor" 2>/dev/null || break
    sleep 0.1
  done
fi
mkdir -m 700 "$dir/run"
XDG_RUNTIME_DIR="$dir/run" QT_QPA_PLATFORM=xcb "$@"
