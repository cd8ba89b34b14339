#!/usr/bin/env bash
# Runs the Windows build's tests under Wine:
#   scripts/test-windows.sh BUILD_DIR [CTEST ARGUMENTS...]
# Makes the build's own Wine prefix (BUILD_DIR/wine-prefix) once, starts Xvfb on a free
# display when DISPLAY is not set (Wine needs an X server for any window), and runs CTest
# in BUILD_DIR, which starts each .exe through scripts/wine-run. Nothing outside BUILD_DIR
# is written: the prefix is the tests' own Windows, with its own registry and profile.
set -euo pipefail
build=$(cd "$1" && pwd)
shift
export WINEPREFIX=$build/wine-prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

xvfb_pid=
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

if [ -z "${DISPLAY-}" ]; then
  display=${QF_WINE_DISPLAY:-71}
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
  done
  Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=:$display
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$display" ] && break
    sleep 0.1
  done
fi

# The server runs for the whole run, so that each program starts in a fraction of a
# second; it must be up before wineboot, which otherwise starts one that exits early.
fresh=false
[ -f "$WINEPREFIX/system.reg" ] || fresh=true
mkdir -p "$WINEPREFIX"
# (It exits 2 when one already runs for this prefix, which is as good.)
wineserver -p || true
if $fresh; then
  echo "test-windows: making the Wine prefix $WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  # Without a window manager every closed window would wait for one to answer.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  # A new prefix's first server is left with a second set of Wine's services; half a
  # minute on, every program with a window waits about 20 s to start. The run starts
  # with a server of its own, as it would in a prefix made by an earlier run.
  wineserver -k
  wineserver -w
  wineserver -p || true
fi

# Wine's own services start with the first program and live as long as the server; they
# must not hold the tests' output open (CTest would wait for it to close), so a program with
# no output starts them.
wine cmd /c exit 0 >/dev/null 2>&1 </dev/null || true

cd "$build"
ctest --output-on-failure "$@"
