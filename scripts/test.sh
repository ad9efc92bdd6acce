#!/usr/bin/env bash
# Install what is missing, build, and run every test: the normal build, then
# the core and command line again under AddressSanitizer and
# UndefinedBehaviorSanitizer. When reference glyphs lie beside the checkout
# (../shared/glyphs/*/expected.jsonl), compare the command line's output with
# them, and check that the journal of the vote (--explain) changes none of
# it; any difference fails the run. Last, build the fuzz harnesses with clang
# and run each for a minute (QUILLMARK_FUZZ_SECONDS; QUILLMARK_FUZZ_SECONDS=0
# skips them); any crash, sanitizer report or broken invariant fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-deps.sh"

export QT_QPA_PLATFORM=offscreen

echo "== Build and test"
QUILLMARK_BUILD_DIR="$root/build" "$root/scripts/build.sh"
ctest --test-dir "$root/build" --output-on-failure -j2

echo "== Build and test under AddressSanitizer + UndefinedBehaviorSanitizer"
QUILLMARK_BUILD_DIR="$root/build-asan" "$root/scripts/build.sh" -DQUILLMARK_SANITIZE=ON \
  -DQUILLMARK_BUILD_APP=OFF -DQUILLMARK_BUILD_TOOLS=OFF -DQUILLMARK_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j2

glyphs="$root/../shared/glyphs"
if [ -d "$glyphs" ]; then
  echo "== Reference glyphs"
  for expected in "$glyphs"/*/expected.jsonl; do
    [ -f "$expected" ] || continue
    python3 "$root/scripts/check-glyphs.py" "$root/build/quillmark-cli" "$(dirname "$expected")" --show 2
    python3 "$root/scripts/check-explain.py" "$root/build/quillmark-cli" "$(dirname "$expected")"
  done
fi

fuzz_seconds=${QUILLMARK_FUZZ_SECONDS:-60}
if [ "$fuzz_seconds" -gt 0 ]; then
  echo "== Fuzz harnesses (clang, libFuzzer + AddressSanitizer + UndefinedBehaviorSanitizer)"
  fuzz_build="$root/build-fuzz"
  # Only the fuzz targets: the tests ran above, twice.
  CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMARK_WERROR=ON \
    -DQUILLMARK_BUILD_FUZZ=ON -DQUILLMARK_BUILD_APP=OFF -DQUILLMARK_BUILD_TOOLS=OFF -DQUILLMARK_BUILD_BENCH=OFF >/dev/null
  ninja -C "$fuzz_build" quillmark-raster-guard-check quillmark-fuzz-bitmap quillmark-fuzz-pixels quillmark-fuzz-order
  # The raster guard must let the margins be read and stop a read past them.
  "$fuzz_build/fuzz/quillmark-raster-guard-check" inside
  for where in right left above below; do
    if "$fuzz_build/fuzz/quillmark-raster-guard-check" "$where" 2>"$fuzz_build/guard-$where.log" ||
       ! grep -q "use-after-poison" "$fuzz_build/guard-$where.log"; then
      echo "The raster guard missed a read past the margin ($where):" >&2
      cat "$fuzz_build/guard-$where.log" >&2
      exit 1
    fi
  done
  # The timeout catches hangs, not slowness: the instrumented build runs some
  # correct glyphs (fuzz/regressions/pixels-slow) for seconds.
  # A random seed each run, printed, so that a failure can be replayed;
  # QUILLMARK_FUZZ_SEED fixes it.
  fuzz_seed=${QUILLMARK_FUZZ_SEED:-$(( $(date +%s) % 1000000 + 1 ))}
  # More seeds for the file harness from the project's own renderer: a few
  # hundred glyphs of several faces (plain, bold serif, italic, monospaced)
  # from 9 px (thin, a few pixels a stroke) to 250 px.
  rendered="$fuzz_build/rendered"
  if [ -x "$root/build/tools/quillmark-render" ] && [ ! -d "$rendered" ]; then
    fonts=()
    for font in /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf \
                /usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf \
                /usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf; do
      [ -f "$font" ] && fonts+=("$font")
    done
    "$root/build/tools/quillmark-render" -q -o "$rendered" --sizes 9,16,40,128,250 --letters aeghkmsxAGMQRW "${fonts[@]}"
  fi
  mkdir -p "$rendered"
  for harness in bitmap pixels order; do
    corpus="$fuzz_build/corpus/$harness"
    mkdir -p "$corpus" "$fuzz_build/artifacts"
    echo "-- $harness: $fuzz_seconds s, -seed=$fuzz_seed"
    if ! "$fuzz_build/fuzz/quillmark-fuzz-$harness" -seed="$fuzz_seed" -max_total_time="$fuzz_seconds" \
         -max_len=33000 -timeout=30 -print_final_stats=1 -artifact_prefix="$fuzz_build/artifacts/$harness-" \
         "$corpus" "$root/fuzz/corpus/$harness" "$root/fuzz/regressions/$harness" \
         $([ "$harness" = bitmap ] && echo "$rendered") >"$fuzz_build/fuzz-$harness.log" 2>&1; then
      tail -n 60 "$fuzz_build/fuzz-$harness.log" >&2
      echo "The $harness fuzzer failed (seed $fuzz_seed); the input is in $fuzz_build/artifacts/." >&2
      echo "Replay it: $fuzz_build/fuzz/quillmark-fuzz-$harness FILE" >&2
      exit 1
    fi
    grep -E "^stat::(number_of_executed_units|average_exec_per_sec)" "$fuzz_build/fuzz-$harness.log" | sed 's/^/   /'
  done
fi
