#!/usr/bin/env bash
# Makes the Debian package from the build (as scripts/package does from its own) and checks it:
# its name, the files an installed Penmoor needs with their owners and modes, the dependencies read
# from the binaries, an unpacked program keeping its files per user, and lintian finding no error
# (its warnings are printed).
#   check_package.sh BUILD_DIR
set -euo pipefail
for tool in cpack dpkg-deb dpkg-shlibdeps file lintian; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup-packages run package" >&2; exit 1; }
done
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
id=org.penmoor.Penmoor

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
arch=$(dpkg --print-architecture)
cpack --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$work/out/penmoor_${version}_${arch}.deb
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$work/out")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = penmoor ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
depends=$(field Depends)
# The libraries the binaries link, found by dpkg-shlibdeps, and the platform plugins no binary names.
for package in libc6 "libstdc\\+\\+6" libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libicu libnettle libsodium libxcb1 qt6-qpa-plugins; do
  grep -qE "(^|, )$package[0-9a-z.]*( \(|,|$)" <<<"$depends" || fail "Depends names no $package: $depends"
done
grep -q fonts-noto-cjk <<<"$(field Recommends)" || fail "Recommends: $(field Recommends)"

# Every file with its owner and mode: "mode owner path", directories left out.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sed 's| \./| /|' >"$work/files"
expect() {  # MODE PATH
  grep -qxF -e "$1 root/root $2" "$work/files" || fail "not $1 root/root: $2 ($(grep -F -e " $2" "$work/files" || echo missing))"
}
expect -rwxr-xr-x /usr/bin/penmoor
expect -rwxr-xr-x /usr/bin/penmoor-tool
for f in applications/$id.desktop metainfo/$id.metainfo.xml icons/hicolor/scalable/apps/$id.svg \
         man/man1/penmoor.1.gz man/man1/penmoor-tool.1.gz penmoor/help.html \
         doc/penmoor/copyright doc/penmoor/changelog.gz; do
  expect -rw-r--r-- "/usr/share/$f"
done
for size in 16 24 32 48 64 128 256; do
  expect -rw-r--r-- "/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
done
[ -z "$(awk '$2 != "root/root"' "$work/files")" ] || fail "files not owned by root: $(awk '$2 != "root/root"' "$work/files")"
dpkg-deb -c "$deb" | awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { print }' | grep . && fail "a folder without mode 0755"

# Unpacked, the programs are stripped and run, writing nothing beside themselves (an installed
# Penmoor keeps its files in the per-user folder).
dpkg-deb -x "$deb" "$work/root"
for program in penmoor penmoor-tool; do
  file -b "$work/root/usr/bin/$program" | grep -q ', stripped' || fail "$program is not stripped"
done
home=$work/home
mkdir -p "$home"
(cd "$work" && HOME=$home XDG_DATA_HOME=$home/data QT_QPA_PLATFORM=offscreen "$work/root/usr/bin/penmoor-tool" points >/dev/null) \
  || fail "penmoor-tool points"
[ -z "$(find "$work/root/usr/bin" -mindepth 1 ! -name penmoor ! -name penmoor-tool)" ] || fail "files written beside the program"
gzip -dc "$work/root/usr/share/man/man1/penmoor.1.gz" | grep -q '^\.TH' || fail "penmoor.1.gz is no manual page"

# lintian: no error; warnings and the rest shown.
lintian --fail-on error --tag-display-limit 0 "$deb" | tee "$work/lintian.log" || fail "lintian found errors"
grep -q '^E: ' "$work/lintian.log" && fail "lintian found errors"
echo "package checks passed: $(basename "$deb"), $(grep -c '^W: ' "$work/lintian.log" || true) lintian warnings"
