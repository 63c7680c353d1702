#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs: both programs in
# bin/, the menu entry and the metainfo valid for the desktop's own validators, the icon at every
# hicolor size, a manual page for each program, and an installed program keeping its files in the
# per-user data folder, never beside itself.
set -euo pipefail
for tool in man desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup-packages run test" >&2; exit 1; }
done
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
id=org.penmoor.Penmoor

cmake --install "$build_dir" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
for f in bin/penmoor bin/penmoor-tool; do
  [ -x "$prefix/$f" ] || fail "$f is not an installed program"
done
for f in share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/scalable/apps/$id.svg share/man/man1/penmoor.1 share/man/man1/penmoor-tool.1; do
  [ -s "$prefix/$f" ] || fail "$f is missing"
done
for size in 16 24 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -s "$png" ] || fail "no ${size}px icon"
  # PNG signature, then the IHDR width and height.
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "${size}px icon is no PNG"
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$dims" = "$size $size" ] || fail "${size}px icon is $dims"
done

desktop=$prefix/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'MimeType=text/plain;' "$desktop" || fail "MimeType"
grep -qx 'Categories=Office;TextEditor;' "$desktop" || fail "Categories"
grep -q '^Name\[zh_CN\]=' "$desktop" || fail "no Chinese name"
grep -qx "Icon=$id" "$desktop" || fail "Icon"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
grep -q "<release version=\"$(cd "$build_dir" && sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' CMakeCache.txt)\"" \
  "$prefix/share/metainfo/$id.metainfo.xml" || fail "the release is not the project's version"
grep -q '<caption>' "$prefix/share/metainfo/$id.metainfo.xml" || fail "no screenshot caption"
for page in penmoor penmoor-tool; do
  man -l "$prefix/share/man/man1/$page.1" 2>/dev/null | grep -q "^NAME" || fail "man page $page does not render"
done

# The installed tool works, and keeps the points files in the per-user folder: even in a prefix it
# could write to, nothing lands beside the program.
home=$work/home
mkdir -p "$home"
HOME=$home XDG_DATA_HOME=$home/data "$prefix/bin/penmoor-tool" --help >/dev/null || fail "penmoor-tool --help"
(cd "$work" && HOME=$home XDG_DATA_HOME=$home/data QT_QPA_PLATFORM=offscreen "$prefix/bin/penmoor-tool" points >/dev/null) \
  || fail "penmoor-tool points"
[ -z "$(find "$prefix/bin" -mindepth 1 ! -name penmoor ! -name penmoor-tool)" ] || fail "files written beside the installed program"
echo "install checks passed"
