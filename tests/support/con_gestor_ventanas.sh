#!/usr/bin/env bash
# con_gestor_ventanas.sh WxH PROGRAM [ARGS...]
# Runs a window test on a virtual screen of WxH with a window manager (Xvfb and
# openbox): there the window system frames windows after they are shown and places
# them itself, which the offscreen platform cannot show. Without Xvfb or openbox
# the test is skipped (status 77). Each step waits for what it needs, for a bounded
# time: the server's display number, then the manager's word that it runs.
#
# VELK_GESTOR_AHOGADO=1 runs the window manager starved, as on a loaded machine:
# pinned to one core this process may run on, at the lowest priority, beside a busy
# loop pinned to the same core (skipped when no core can be had). There it frames windows and tells their borders late, seconds after they
# show, which is what the placement must bear.
#
# VELK_GESTOR_SIN_BORDES=1 frames dialogs with no border at all (a theme with borders
# of width 0, dialogs undecorated) while other windows keep theirs: the window
# manager tells no borders for them.
set -u
if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null; then
  echo "Xvfb or openbox is not installed: skipped"
  exit 77
fi
tam=$1; shift
dir=$(mktemp -d)
xvfb=""; gestor=""; ocupado=""
terminar() {
  [ -n "$ocupado" ] && kill "$ocupado" 2>/dev/null && wait "$ocupado" 2>/dev/null
  [ -n "$gestor" ] && kill "$gestor" 2>/dev/null && wait "$gestor" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$dir"
}
trap terminar EXIT
mkfifo "$dir/pantalla" "$dir/gestor"
# The server writes its display number once it takes clients (a free number of its
# own choice, so that tests run side by side).
Xvfb -displayfd 3 -screen 0 "${tam}x24" -nolisten tcp 3>"$dir/pantalla" 2>"$dir/xvfb.log" &
xvfb=$!
if ! read -r -t 30 numero <"$dir/pantalla"; then
  echo "Xvfb did not start:"; cat "$dir/xvfb.log"; exit 1
fi
export DISPLAY=":$numero"
# Windows shown before the manager runs are not framed: openbox runs its start-up
# command once it manages the screen, and that command tells it here (the fifo is
# held open both ways meanwhile, so that neither end waits for the other to open).
exec 4<>"$dir/gestor"
config=(); entorno=()
if [ -n "${VELK_GESTOR_SIN_BORDES:-}" ]; then
  mkdir -p "$dir/datos/themes/VelkSinBordes/openbox-3"
  sed 's/^border.width:.*/border.width: 0/' /usr/share/themes/Clearlooks/openbox-3/themerc \
    >"$dir/datos/themes/VelkSinBordes/openbox-3/themerc"
  sed -e '0,/<name>Clearlooks<\/name>/s//<name>VelkSinBordes<\/name>/' \
    -e 's|^</applications>|<application type="dialog"><decor>no</decor></application></applications>|' \
    /etc/xdg/openbox/rc.xml >"$dir/rc.xml"
  config=(--config-file "$dir/rc.xml")
  entorno=(env XDG_DATA_HOME="$dir/datos")
fi
ahogar=(); espera=30
if [ -n "${VELK_GESTOR_AHOGADO:-}" ]; then
  if ! command -v taskset >/dev/null; then
    echo "taskset is not installed: skipped"; exit 77
  fi
  # The first core of the allowed set (a container or a CI runner may not allow
  # core 0).
  permitidos=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status 2>/dev/null)
  nucleo=${permitidos%%[,-]*}
  if [ -z "$nucleo" ] || ! taskset -c "$nucleo" true 2>/dev/null; then
    echo "no core to pin the window manager to (allowed: ${permitidos:-none}): skipped"; exit 77
  fi
  taskset -c "$nucleo" sh -c 'while :; do :; done' &
  ocupado=$!
  ahogar=(taskset -c "$nucleo" nice -n 19)
  # Starved, it takes a while to start.
  espera=120
fi
"${entorno[@]}" "${ahogar[@]}" openbox --sm-disable "${config[@]}" --startup "sh -c 'echo listo >\"$dir/gestor\"'" >"$dir/openbox.log" 2>&1 &
gestor=$!
if ! read -r -t "$espera" aviso <&4 || ! kill -0 "$gestor" 2>/dev/null; then
  echo "openbox did not start:"; cat "$dir/openbox.log"; exit 1
fi
exec 4<&-
mkdir -m 700 "$dir/run"
XDG_RUNTIME_DIR="$dir/run" QT_QPA_PLATFORM=xcb "$@"
estado=$?
exit $estado
