#!/usr/bin/env bash
# Build tests/consumer against Quillmark and check that it recognises a glyph.
#
#   check-consumer.sh install      BUILD SOURCE GLYPH LETTER
#     `cmake --install BUILD` into a scratch prefix, check what landed there,
#     then build the consumer with find_package(Quillmark) and, by hand, with
#     pkg-config's flags.
#   check-consumer.sh subdirectory BUILD SOURCE GLYPH LETTER
#     build the consumer with SOURCE taken in through add_subdirectory.
#
# Each consumer must print LETTER first for GLYPH. Run by CTest.
set -euo pipefail
mode=$1 build=$2 source=$3 glyph=$4 letter=$5
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
generator=${CMAKE_GENERATOR:-Ninja}
fail() { echo "check-consumer: $*" >&2; exit 1; }

expect_letter() {  # PROGRAM
  local out
  out=$("$1" "$glyph") || fail "$1 $glyph failed"
  echo "$1: $out"
  [ "${out%% *}" = "$letter" ] || fail "$1 read '${out%% *}' in $glyph, expected '$letter'"
}

case $mode in
install)
  prefix=$scratch/prefix
  cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" || { cat "$scratch/install.log"; fail "cmake --install failed"; }
  for file in bin/quillmark-cli include/quillmark/quillmark.h include/quillmark/recog/state/state.h \
              lib/cmake/Quillmark/QuillmarkConfig.cmake lib/cmake/Quillmark/QuillmarkConfigVersion.cmake \
              lib/pkgconfig/quillmark.pc share/doc/quillmark/copyright; do
    [ -e "$prefix/$file" ] || fail "not installed: $file"
  done
  # Every installed program has its man page, when help2man made them.
  if [ -d "$prefix/share/man/man1" ]; then
    for program in "$prefix"/bin/*; do
      page=$prefix/share/man/man1/$(basename "$program").1
      [ -s "$page" ] || fail "no man page for $(basename "$program")"
      grep -qF -- '\-\-help' "$page" || fail "$page does not list --help"
    done
  else
    echo "check-consumer: no man pages installed (help2man missing?)" >&2
  fi
  # The dialog comes with its desktop entry and icons.
  if [ -x "$prefix/bin/quillmark" ]; then
    for file in share/applications/quillmark.desktop share/icons/hicolor/scalable/apps/quillmark.svg \
                share/icons/hicolor/16x16/apps/quillmark.png share/icons/hicolor/256x256/apps/quillmark.png; do
      [ -s "$prefix/$file" ] || fail "not installed: $file"
    done
    if command -v desktop-file-validate >/dev/null; then
      desktop-file-validate "$prefix/share/applications/quillmark.desktop" || fail "desktop entry not valid"
    fi
  fi

  cmake -S "$source/tests/consumer" -B "$scratch/build" -G "$generator" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix" >"$scratch/configure.log" || { cat "$scratch/configure.log"; fail "configure failed"; }
  cmake --build "$scratch/build" >"$scratch/build.log" || { cat "$scratch/build.log"; fail "build failed"; }
  expect_letter "$scratch/build/consumer"

  if command -v pkg-config >/dev/null; then
    flags=$(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags --libs quillmark) || fail "pkg-config does not know quillmark"
    # shellcheck disable=SC2086
    ${CXX:-c++} -std=c++20 -o "$scratch/consumer-pc" "$source/tests/consumer/main.cpp" $flags || fail "pkg-config build failed"
    expect_letter "$scratch/consumer-pc"
  fi
  ;;
subdirectory)
  cmake -S "$source/tests/consumer" -B "$scratch/build" -G "$generator" -DCMAKE_BUILD_TYPE=Release \
    -DQUILLMARK_SOURCE_DIR="$source" -DQUILLMARK_BUILD_APP=OFF -DQUILLMARK_BUILD_TOOLS=OFF \
    -DQUILLMARK_BUILD_BENCH=OFF >"$scratch/configure.log" || { cat "$scratch/configure.log"; fail "configure failed"; }
  # Taken in, Quillmark builds neither its tests nor its install rules.
  grep -q '^QUILLMARK_BUILD_TESTS:BOOL=OFF' "$scratch/build/CMakeCache.txt" || fail "tests are on in a subproject"
  cmake --build "$scratch/build" --target consumer >"$scratch/build.log" || { cat "$scratch/build.log"; fail "build failed"; }
  expect_letter "$scratch/build/consumer"
  ;;
*)
  fail "unknown mode $mode"
  ;;
esac
