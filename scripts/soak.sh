#!/usr/bin/env bash
# Runs COUNT property cases (seeds 1 to COUNT) in one process per core and prints the
# failing cases and those cut short, then one line "N passed, N failed, N cut short" for them
# all. A case is cut short when its FAT test disk stopped answering; it fails nothing. A
# batch that ends early shows the last of what it printed on its error output, and how it ended.
set -euo pipefail
build=$1
count=${2:-10000}
jobs=$(nproc)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
per=$(( (count + jobs - 1) / jobs ))
for ((j = 0; j < jobs; j++)); do
  first=$(( j * per + 1 ))
  n=$(( count - j * per < per ? count - j * per : per ))
  [ "$n" -gt 0 ] || continue
  { QT_QPA_PLATFORM=offscreen "$build/property-test" "$first" "$n" || echo "property-test ended with status $?" >&2; } \
    >"$out/$j.out" 2>"$out/$j.err" &
done
wait || true
passed=0
failed=0
cut=0
for f in "$out"/*.out; do
  grep -v -E '^[0-9]+ passed, [0-9]+ failed, [0-9]+ cut short$' "$f" || true
  line=$(tail -n 1 "$f")
  if ! [[ $line =~ ^([0-9]+)\ passed,\ ([0-9]+)\ failed,\ ([0-9]+)\ cut\ short$ ]]; then
    # Qt's complaints about the offscreen platform are left out of what the batch printed.
    echo "a batch ended early: $line"
    grep -v -e propagateSizeHints -e XDG_RUNTIME_DIR "${f%.out}.err" | tail -n 20 || true
    failed=$((failed + 1))
    continue
  fi
  passed=$((passed + BASH_REMATCH[1]))
  failed=$((failed + BASH_REMATCH[2]))
  cut=$((cut + BASH_REMATCH[3]))
done
echo "$passed passed, $failed failed, $cut cut short"
[ "$failed" -eq 0 ]
