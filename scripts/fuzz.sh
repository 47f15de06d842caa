#!/usr/bin/env bash
# Builds the libFuzzer targets (tests/fuzz/fuzz_*.cpp) with clang in
# build-fuzz/ and runs each for a bounded number of inputs.
#   scripts/fuzz.sh [runs]      default 20000; a thorough run: 1000000
# Seeds are taken from tests/fuzz/corpus/<target>/ when that folder exists
# (copied, never written). Inputs that crash are kept as
# build-fuzz/artifacts/<target>-crash-*. Exits 1 if any target fails.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs="${1:-20000}"
build="$here/build-fuzz"

if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_C_FLAGS_DEBUG="-O1 -g" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DPMVEXA_FUZZ=ON -DPMVEXA_TESTS=OFF -DPMVEXA_BENCH=OFF || exit 1
fi
cmake --build "$build" -j"${PMVEXA_JOBS:-$(nproc)}" --target fuzzers || exit 1

shopt -s nullglob
targets=("$build"/bin/fuzz_*)
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no targets in tests/fuzz"
  exit 0
fi
mkdir -p "$build/artifacts"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

failed=()
for target in "${targets[@]}"; do
  name=$(basename "$target")
  corpus=$(mktemp -d "${TMPDIR:-/tmp}/pmvexa-corpus.XXXXXX")
  if [ -d "$here/tests/fuzz/corpus/$name" ]; then cp -r "$here/tests/fuzz/corpus/$name/." "$corpus/"; fi
  log="$build/artifacts/$name.log"
  echo "fuzz: $name, $runs runs"
  if "$target" -runs="$runs" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/artifacts/$name-" "$corpus" > "$log" 2>&1; then
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$log" | sed "s/^/fuzz: $name: /"
  else
    echo "fuzz: $name FAILED; the end of its log ($log):"
    tail -n 60 "$log"
    failed+=("$name")
  fi
  rm -rf "$corpus"
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failed: ${failed[*]}"
  exit 1
fi
echo "fuzz: all ${#targets[@]} targets passed"
