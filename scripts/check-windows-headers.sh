#!/usr/bin/env bash
# Compiles every header of the dialog layer after <windows.h> with mingw-w64, so that the
# Windows front end can include both in one file:
#   scripts/check-windows-headers.sh
# A header fails when it does not compile there, or when it spells a name that
# <windows.h> defines as a macro (MessageBox, IDOK, SIZE_MINIMIZED...): such a name
# compiles, but the preprocessor turns it into another name, or a number, behind our back.
# Compile-only: nothing is linked or run.
set -euo pipefail

cd "$(dirname "$0")/.."
CXX=${MINGW_CXX:-x86_64-w64-mingw32-g++-posix}
if ! command -v "$CXX" >/dev/null; then
  echo "check-windows-headers: $CXX is missing (scripts/install-deps.sh windows installs it)" >&2
  exit 1
fi
# No Qt include path: the dialog's headers need nothing but the core's and the standard
# library's.
FLAGS=(-std=c++20 -fsyntax-only -Wall -Wextra -I.)
HEADERS=(dialog/*.h)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The macros that <windows.h> adds to those of the standard library.
printf '#include <climits>\n#include <cstdint>\n#include <cstdio>\n#include <cstdlib>\n#include <cerrno>\n' >"$work/std.cpp"
printf '#include <windows.h>\n' >"$work/windows.cpp"
macros() { "$CXX" -std=c++20 -E -dM "$1" | awk '{ sub(/\(.*/, "", $2); print $2 }' | sort -u; }
comm -23 <(macros "$work/windows.cpp") <(macros "$work/std.cpp") >"$work/macros"

# One file holds them all; the compiler names the header of every error.
{
  echo '#include <windows.h>'
  printf '#include "%s"\n' "${HEADERS[@]}"
} >"$work/check.cpp"
failed=0
if ! "$CXX" "${FLAGS[@]}" "$work/check.cpp" 2>"$work/errors"; then
  echo "check-windows-headers: the dialog's headers do not compile after <windows.h>:" >&2
  head -n 40 "$work/errors" >&2
  failed=1
fi
for header in "${HEADERS[@]}"; do
  # The header's own identifiers, without its comments and string literals.
  clashes=$(sed -e 's://.*$::' -e 's/"[^"]*"//g' "$header" | grep -oE '\b[A-Za-z_][A-Za-z0-9_]*\b' | sort -u |
    comm -12 - "$work/macros" | paste -sd ' ' -)
  if [ -n "$clashes" ]; then
    echo "$header: <windows.h> defines these as macros: $clashes" >&2
    failed=1
  fi
done
[ $failed -eq 0 ] && echo "check-windows-headers: ${#HEADERS[@]} headers compile after <windows.h>"
exit $failed
