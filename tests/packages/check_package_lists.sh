#!/usr/bin/env bash
# The package lists that scripts/setup-packages reads: "run" (building and running) holds none of
# the packages "test" and "package" add, no list names a package twice, and every program and file
# the tests use comes from a package that one of the lists scripts/test installs names. The programs are those the test scripts
# require before they start (their `for tool in ...` checks); the files are the /usr/share paths
# the test sources name.
#   check_package_lists.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
lists=$source_dir/scripts/packages
fail() { echo "FAIL: $*" >&2; exit 1; }

names() { sed 's/#.*//' "$@" | tr -s ' \t' '\n' | sed '/^$/d'; }
run=$(names "$lists/run" | sort)
test=$(names "$lists/test" "$lists/package" | sort)
[ -n "$run" ] && [ -n "$test" ] || fail "an empty list"
grep -q '^scripts/setup-packages run test package$' "$source_dir/scripts/test" || fail "scripts/test installs other lists"
for list in run test package; do
  dupes=$(names "$lists/$list" | sort | uniq -d)
  [ -z "$dupes" ] || fail "$list names twice: $dupes"
done
dupes=$(uniq -d <<<"$test")
[ -z "$dupes" ] || fail "test and package both name: $dupes"
both=$(comm -12 <(echo "$run") <(echo "$test"))
[ -z "$both" ] || fail "the run list holds test-only packages: $both"
named=$(printf '%s\n%s\n' "$run" "$test" | sort)

# The package a path belongs to; on a merged /usr a program in /usr/bin may be registered in /bin.
owner() {
  local path=$1 found
  for candidate in "$path" "$(realpath "$path")" "${path#/usr}"; do
    found=$(dpkg-query -S "$candidate" 2>/dev/null | head -n 1) && [ -n "$found" ] && { echo "${found%%:*}"; return; }
  done
  fail "no package holds $path"
}
# A package Debian marks essential is on every machine and needs no list.
is_named() { grep -qx "$1" <<<"$named" || [ "$(dpkg-query -W -f='${Essential}' "$1")" = yes ]; }

# Programs: every word of a `for tool in ...; do` list in the test scripts and scripts/test.
programs=$(grep -hE '^\s*for tool in ' "$source_dir"/tests/*/*.sh "$source_dir/scripts/test" |
           sed -E 's/^\s*for tool in (.*); do.*/\1/' | tr ' ' '\n' | sed '/^$/d' | sort -u)
[ -n "$programs" ] || fail "found no program the tests require"
for program in $programs; do
  path=$(command -v "$program") || fail "$program is not installed"
  package=$(owner "$path")
  is_named "$package" || fail "$program comes from $package, which no list names"
done

# Files: every /usr/share path quoted in the test sources.
files=$(grep -rhoE '"/usr/share/[^"]+"' "$source_dir/tests" --include='*.cpp' --include='*.h' | tr -d '"' | sort -u)
for file in $files; do
  [ -e "$file" ] || fail "$file is missing"
  package=$(owner "$file")
  is_named "$package" || fail "$file comes from $package, which no list names"
done
echo "package lists: $(wc -w <<<"$run") to run, $(wc -w <<<"$test") more to test and package; $(wc -w <<<"$programs") programs and $(wc -w <<<"$files") files of the tests checked"
