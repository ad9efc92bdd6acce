#!/usr/bin/env bash
# Build the Debian package (cpack -G DEB) and check it: what dpkg-deb says of
# it, what it holds, and that it installs and runs on a fresh Debian 12.
#
#   scripts/check-deb.sh
#
# The build directory is build-deb/ (or $QUILLMARK_BUILD_DIR); the package is
# left there. The fresh system is a minimal Debian 12 made with debootstrap
# in a scratch directory (needs root and the network to deb.debian.org; the
# script installs debootstrap when it is missing). With
# QUILLMARK_DEB_NO_CHROOT=1, or when debootstrap fails, the package is
# unpacked into a scratch directory instead and its programs are run from
# there with this machine's libraries: a weaker check, and the script says so.
# Not part of the tests: it takes several minutes and downloads a minimal
# Debian and the libraries the package needs (Qt among them), over 100 MB.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUILLMARK_BUILD_DIR:-$root/build-deb}
suite=${QUILLMARK_DEB_SUITE:-bookworm}
mirror=${QUILLMARK_DEB_MIRROR:-http://deb.debian.org/debian}
step() { echo; echo "== $*"; }
fail() { echo "check-deb: $*" >&2; exit 1; }

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || fail "run as root or install sudo"
  sudo="sudo"
fi

step "Build and package"
"$root/scripts/setup-deps.sh"
command -v dpkg-shlibdeps >/dev/null || $sudo apt-get install -y -qq --no-install-recommends dpkg-dev
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLMARK_BUILD_TESTS=OFF \
    -DQUILLMARK_BUILD_BENCH=OFF >/dev/null
fi
ninja -C "$build" >/dev/null
rm -f "$build"/quillmark_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/quillmark_*.deb)
echo "$deb"

step "dpkg-deb --info"
dpkg-deb --info "$deb"
step "dpkg-deb --contents"
dpkg-deb --contents "$deb"

step "What the package must hold"
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for file in ./usr/bin/quillmark ./usr/bin/quillmark-cli ./usr/bin/quillmark-render ./usr/bin/quillmark-eval \
            ./usr/share/man/man1/quillmark.1 ./usr/share/man/man1/quillmark-cli.1 \
            ./usr/share/applications/quillmark.desktop ./usr/share/icons/hicolor/scalable/apps/quillmark.svg \
            ./usr/share/icons/hicolor/48x48/apps/quillmark.png ./usr/include/quillmark/quillmark.h \
            ./usr/lib/cmake/Quillmark/QuillmarkConfig.cmake ./usr/lib/pkgconfig/quillmark.pc \
            ./usr/share/doc/quillmark/copyright; do
  grep -qx -- "$file" <<<"$contents" || fail "the package lacks $file"
  echo "ok  $file"
done
depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libstdc++6 libqt6widgets6 libqt6svg6 libfreetype6 qt6-qpa-plugins; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
  echo "ok  depends on $library"
done

# The commands run on the installed package, wherever it is.
try_installed() {  # RUN-PREFIX... (a command that runs its arguments there)
  "$@" quillmark-cli --help >/dev/null
  "$@" sh -c 'quillmark --version'
  "$@" sh -c 'unset DISPLAY WAYLAND_DISPLAY; quillmark --help | head -n 1'
  "$@" sh -c 'quillmark-cli /tmp/quillmark-samples/*.bmp'
  "$@" sh -c 'quillmark-render --version && quillmark-eval --version'
  "$@" sh -c 'QT_QPA_PLATFORM=offscreen quillmark /tmp/quillmark-samples/c.bmp --screenshot /tmp/quillmark-shot.png --screenshot-delay 300 && test -s /tmp/quillmark-shot.png && echo "the dialog opened c.bmp and took its picture"'
  "$@" sh -c 'page=${QM_MAN:-/usr/share/man}/man1/quillmark-cli.1; test -s "$page" && echo "man page entries for quillmark-cli: $(grep -c "^\.TP" "$page")"'
}

chroot_dir=""
cleanup() {
  if [ -n "$chroot_dir" ]; then
    for m in proc dev/pts dev sys; do
      mountpoint -q "$chroot_dir/$m" 2>/dev/null && $sudo umount -l "$chroot_dir/$m" || true
    done
    $sudo rm -rf "$chroot_dir"
  fi
}
trap cleanup EXIT

fresh_debian() {
  command -v debootstrap >/dev/null || $sudo apt-get install -y -qq --no-install-recommends debootstrap >/dev/null || return 1
  chroot_dir=$(mktemp -d /var/tmp/quillmark-debian.XXXXXX)
  chmod 755 "$chroot_dir"  # the root directory of a system: every user may enter it
  step "A fresh Debian ($suite) in $chroot_dir (debootstrap --variant=minbase)"
  $sudo debootstrap --variant=minbase "$suite" "$chroot_dir" "$mirror" >"$chroot_dir.log" 2>&1 ||
    { tail -n 20 "$chroot_dir.log"; rm -f "$chroot_dir.log"; return 1; }
  rm -f "$chroot_dir.log"
  $sudo mount -t proc proc "$chroot_dir/proc" || true
  $sudo mount --bind /dev/pts "$chroot_dir/dev/pts" || true
  $sudo cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"
  $sudo mkdir -p "$chroot_dir/tmp/quillmark-samples"
  $sudo cp "$deb" "$chroot_dir/tmp/"
  $sudo cp "$root"/samples/*.bmp "$chroot_dir/tmp/quillmark-samples/"
  echo "Debian $($sudo chroot "$chroot_dir" cat /etc/debian_version), $($sudo chroot "$chroot_dir" dpkg-query -W | wc -l) packages"
  step "apt-get install ./$(basename "$deb") there"
  $sudo chroot "$chroot_dir" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo chroot "$chroot_dir" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "/tmp/$(basename "$deb")" >"$build/check-deb-install.log" 2>&1 || { cat "$build/check-deb-install.log"; fail "the package did not install"; }
  grep -E "^(Setting up|Unpacking) " "$build/check-deb-install.log" | sed 's/^/  /' | tail -n 40
  echo "downloaded for it: $($sudo du -sh "$chroot_dir/var/cache/apt/archives" | cut -f1)"
  step "Run it there"
  try_installed $sudo chroot "$chroot_dir" env HOME=/root
  step "Remove it there"
  $sudo chroot "$chroot_dir" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq quillmark >/dev/null
  $sudo chroot "$chroot_dir" sh -c '! command -v quillmark-cli' && echo "removed: no quillmark-cli left"
}

if [ "${QUILLMARK_DEB_NO_CHROOT:-0}" != 1 ] && fresh_debian; then
  echo
  echo "check-deb: $(basename "$deb") installs, runs and removes cleanly on a fresh Debian $suite"
  exit 0
fi

step "No fresh Debian: unpacking the package here instead (a weaker check: this machine's libraries)"
cleanup
chroot_dir=""
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch"
mkdir -p /tmp/quillmark-samples && cp "$root"/samples/*.bmp /tmp/quillmark-samples/
try_installed env PATH="$scratch/usr/bin:$PATH" QM_MAN="$scratch/usr/share/man"
echo
echo "check-deb: $(basename "$deb") unpacks and runs here (not tried on a fresh Debian)"
