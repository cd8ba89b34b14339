#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and UBSan in BUILD,
# then runs each for SECONDS, starting from its saved inputs. A crash, a hang, a sanitizer
# report or a property that does not hold stops that target and leaves the input in
# BUILD/artifacts; save it in tests/fuzz/inputs/TARGET so that `make test` keeps it.
set -euo pipefail
build=$1
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root/tests/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j "$(nproc)" >"$build/build.log" 2>&1 || { cat "$build/build.log"; exit 1; }
mkdir -p "$build/artifacts"
# The list of targets is Targets.cmake's, so a new target is fuzzed without a change here.
read -r -a targets <<<"$(sed -n 's/^set(FUZZ_TARGETS \(.*\))$/\1/p' "$root/tests/fuzz/Targets.cmake")"
[ ${#targets[@]} -gt 0 ] || { echo "no FUZZ_TARGETS in tests/fuzz/Targets.cmake"; exit 1; }
failed=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "== fuzz-$target for ${seconds}s"
  if ! "$build/fuzz-$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$target-" "$corpus" "$root/tests/fuzz/inputs/$target" \
      >"$build/$target.log" 2>&1; then
    failed=$((failed + 1))
    echo "fuzz-$target found a problem:"
    tail -n 30 "$build/$target.log"
  else
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/$target.log" | tr '\n' ' '
    echo
  fi
done
echo "$((${#targets[@]} - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
