#!/usr/bin/env bash
# The Windows installer, run silently in the tests' own Wine prefix (WINEPREFIX, which
# `make test-windows` sets up): it installs for the user alone (the program under the
# user's programs folder, a Start menu entry, a Send To shortcut, an uninstall entry under
# HKCU) and associates no file type; its uninstaller takes all of it away again.
#   installer-test.sh WINE_RUN SETUP_EXE
set -euo pipefail
wine_run=$1
setup=$2
fail() {
  echo "installer-test: $*" >&2
  exit 1
}
# A Windows folder of the prefix, as a path here.
folder() {
  local windows
  windows=$("$wine_run" cmd /c echo "%$1%" | tr -d '\r')
  "$wine_run" winepath -u "$windows" | tr -d '\r'
}
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillfold'

local_app_data=$(folder LOCALAPPDATA)
app_data=$(folder APPDATA)
program_dir="$local_app_data/Programs/Quillfold"
[ ! -e "$program_dir/quillfold.exe" ] || fail "Quillfold is installed in this prefix already"

"$wine_run" "$setup" /S || fail "the silent install failed ($?)"
[ -f "$program_dir/quillfold.exe" ] || fail "no $program_dir/quillfold.exe"
[ -f "$program_dir/Uninstall.exe" ] || fail "no uninstaller"
[ -f "$app_data/Microsoft/Windows/Start Menu/Programs/Quillfold.lnk" ] || fail "no Start menu entry"
[ -f "$app_data/Microsoft/Windows/SendTo/Quillfold.lnk" ] || fail "no Send To shortcut"
"$wine_run" reg query "$uninstall_key" /v UninstallString >/dev/null || fail "no uninstall entry"
if "$wine_run" reg query 'HKCU\Software\Classes' /s 2>/dev/null | grep -qi quillfold; then
  fail "the install associated a file type"
fi

# Run in place (_?=), so that the test waits for it; it cannot remove itself while it runs.
"$wine_run" "$program_dir/Uninstall.exe" /S "_?=$("$wine_run" winepath -w "$program_dir" | tr -d '\r')" ||
  fail "the silent uninstall failed"
[ ! -e "$program_dir/quillfold.exe" ] || fail "the uninstall left quillfold.exe"
[ ! -e "$app_data/Microsoft/Windows/Start Menu/Programs/Quillfold.lnk" ] || fail "the uninstall left the Start menu entry"
[ ! -e "$app_data/Microsoft/Windows/SendTo/Quillfold.lnk" ] || fail "the uninstall left the Send To shortcut"
if "$wine_run" reg query "$uninstall_key" >/dev/null 2>&1; then
  fail "the uninstall left its uninstall entry"
fi
rm -f "$program_dir/Uninstall.exe"
rmdir "$program_dir"
echo "installer-test: installed and uninstalled"
