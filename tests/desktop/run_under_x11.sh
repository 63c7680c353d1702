#!/usr/bin/env bash
# Runs a test program on a display of its own: Xvfb with the openbox window manager and, with
# --input-method, a private D-Bus session and fcitx5 with pinyin. Every process started here is
# ended on the way out, whatever happens.
#   run_under_x11.sh [--input-method] PROGRAM [ARGUMENTS...]
set -euo pipefail

input_method=0
if [ "${1:-}" = "--input-method" ]; then
  input_method=1
  shift
fi

work=$(mktemp -d)
pids=()
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
  done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Waits for a command to succeed: up to a minute, since a machine busy building can take many
# seconds to start a window manager.
wait_for() {
  local deadline=$((SECONDS + 60))
  until "$@" >/dev/null 2>&1; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "timed out waiting for: $*" >&2
      return 1
    fi
    sleep 0.05
  done
}

for tool in Xvfb openbox xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup-packages run test" >&2; exit 1; }
done

# The server picks a free display number and writes it to the pipe.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1366x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 60 display <&3 || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
exec 3<&-
export DISPLAY=":$display"
unset WAYLAND_DISPLAY

export HOME="$work/home"
mkdir -p "$HOME"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# The window manager is there once it names its check window on the root.
wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" && xprop -root _NET_SUPPORTED | grep -q _NET_WM_MOVERESIZE'

if [ "$input_method" = 1 ]; then
  for tool in dbus-launch fcitx5 fcitx5-remote dbus-send; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup-packages run test" >&2; exit 1; }
  done
  mkdir -p "$HOME/.config/fcitx5"
  cat >"$HOME/.config/fcitx5/profile" <<'PROFILE'
[Groups/0]
Name=Default
Default Layout=us
DefaultIM=pinyin

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=pinyin
Layout=

[GroupOrder]
0=Default
PROFILE
  eval "$(dbus-launch --sh-syntax)"
  pids+=("$DBUS_SESSION_BUS_PID")
  fcitx5 -D --disable=wayland >"$work/fcitx5.log" 2>&1 &
  pids+=($!)
  # Nothing may call fcitx5 before it owns its name, or D-Bus would start a second one.
  wait_for sh -c 'dbus-send --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.fcitx.Fcitx5 | grep -q "boolean true"'
  export QT_IM_MODULE=fcitx
fi

export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
if [ "$status" -ne 0 ] && [ "$input_method" = 1 ]; then
  echo "--- fcitx5 log ---" >&2
  tail -n 30 "$work/fcitx5.log" >&2
fi
exit "$status"
