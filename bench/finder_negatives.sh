#!/bin/bash
# Precision of `pmvexa-tool find --all` over the programs and libraries of
# the system: every regular file under /usr/bin, /usr/sbin,
# /usr/lib/x86_64-linux-gnu, /usr/libexec and /usr/lib/gcc, four at a time.
# Prints the number of files, then the ten best candidates of all (score,
# file, the candidate's line); any at 50 or more must be a real font.
#   bench/finder_negatives.sh [pmvexa-tool]   default: build-rel/bin/pmvexa-tool
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:-$root/build-rel/bin/pmvexa-tool}
[ -x "$tool" ] || { echo "no $tool: build it first (cmake --build build-rel --target pmvexa-tool)" >&2; exit 1; }
list=$(mktemp "${TMPDIR:-/tmp}/pmvexa-negatives.XXXXXX")
trap 'rm -f "$list"' EXIT
find /usr/bin /usr/sbin /usr/lib/x86_64-linux-gnu /usr/libexec /usr/lib/gcc -type f -size +0 \
  2>/dev/null > "$list"
echo "files: $(wc -l < "$list")"
xargs -P4 -d '\n' -n 1 sh -c \
  'best=$("$0" find "$1" --all 2>/dev/null | sort -t"	" -k4 -n -r | head -1)
   [ -n "$best" ] && printf "%s\t%s\t%s\n" "$(echo "$best" | cut -f4)" "$1" "$best"' "$tool" < "$list" |
  sort -t"	" -k1 -n -r | head -10
