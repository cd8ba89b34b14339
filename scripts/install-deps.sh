#!/usr/bin/env bash
# Installs the Debian packages that one or more kinds of work need:
#   scripts/install-deps.sh GROUP...         install what is missing
#   scripts/install-deps.sh --list GROUP...  print the packages, one a line
# Does nothing when everything is already there, so `make` can call it every time.
#
# It never removes, replaces or downgrades a package: it names none that conflicts with
# what a Debian desktop has (fusefat runs on fuse3, so `fuse`, which would remove fuse3
# and ntfs-3g, is not named), and apt runs with --no-remove, so it stops before changing
# anything rather than take a package away to make room.
set -euo pipefail

packages_of() {
  case $1 in
    build)   echo build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev ;;
    # The tests, the checks of the installed files and the package the tests build, and
    # the check of the dialog's headers beside <windows.h>.
    test)    echo libgtest-dev libgmock-dev googletest dosfstools fusefat \
                  desktop-file-utils appstream libglib2.0-bin librsvg2-bin groff-base dpkg-dev file \
                  g++-mingw-w64-x86-64-posix ;;
    # The Windows compiler and what the Windows packages are made with (an installer by
    # NSIS, a portable .zip).
    windows) echo g++-mingw-w64-x86-64-posix nsis zip ;;
    # Running the Windows build: Wine (64-bit alone; no i386 architecture is added), its
    # fonts, and an X server of the tests' own with the tools that drive it.
    wine)    echo wine wine64 fonts-wine xvfb xauth xdotool ;;
    fuzz)    echo clang libclang-rt-14-dev ;;
    bench)   echo libbenchmark-dev ;;
    package) echo dpkg-dev file ;;
    *) echo "install-deps: unknown group '$1' (build, test, fuzz, bench, package, windows, wine)" >&2; return 1 ;;
  esac
}

list=false
if [ "${1-}" = --list ]; then
  list=true
  shift
fi
packages=()
for group in "$@"; do
  names=$(packages_of "$group")
  read -r -a more <<<"$names"
  packages+=("${more[@]}")
done

if $list; then
  printf '%s\n' "${packages[@]}" | sort -u
  exit 0
fi

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# Says, one line a package, which of them apt could not install and why: the packages it
# would have removed, or else its own last error.
explain_failure() {
  local explained=0
  for p in "${missing[@]}"; do
    local simulated removed
    simulated=$(apt-get install -s --no-install-recommends "$p" 2>&1) || true
    removed=$(sed -n 's/^Remv \([^ ]*\).*/\1/p' <<<"$simulated" | paste -sd ' ' -)
    if [ -n "$removed" ]; then
      echo "install-deps: cannot install $p: apt would remove $removed to make room, and set-up never removes a package" >&2
      explained=1
    elif grep -q '^E: ' <<<"$simulated"; then
      echo "install-deps: cannot install $p: $(grep '^E: ' <<<"$simulated" | tail -n 1 | cut -c4-)" >&2
      explained=1
    fi
  done
  [ $explained -eq 1 ] ||
    echo "install-deps: cannot install ${missing[*]} together without removing a package" >&2
}

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
if ! DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-remove --no-install-recommends \
    "${missing[@]}"; then
  explain_failure
  exit 1
fi
