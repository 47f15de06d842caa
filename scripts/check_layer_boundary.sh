#!/bin/bash
# The layer boundary: only platform/ and xltkit/ include Qt or POSIX headers;
# every folder includes only the folders below it; core/ includes only
# itself and the standard library.
# Lists every include of a Qt header, <unistd.h>, <sys/...>, <dlfcn.h> or
# <iconv.h> in a source file outside them and fails when there is one.
#
# Allowed besides: the layer's own tests (tests/platform/), the recoding
# library's tests (tests/xltkit/), the tests that drive Qt widgets directly
# (tests/*/*_qt_test.cpp) and their helpers (tests/*/*_qt.h, *_qt.cpp), and
# the bare Qt program that start-up is measured against (bench/*_qt.cpp).
#
# Usage: check_layer_boundary.sh [source folder]   (default: the repository)
set -u
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2

pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([Qq][A-Za-z0-9_]*(/[A-Za-z0-9_]*)?(\.h)?|unistd\.h|sys/[^>"]*|dlfcn\.h|iconv\.h)[>"]'

files=$(find . \( -path ./.git -o -path './build*' -o -path ./platform -o -path ./xltkit \
                 -o -path ./tests/platform -o -path ./tests/xltkit \) -prune -o \
             -type f \( -name '*.cpp' -o -name '*.cc' -o -name '*.c' -o -name '*.h' -o -name '*.hpp' \) \
             ! -path './tests/*_qt_test.cpp' ! -path './tests/*_qt.cpp' ! -path './tests/*_qt.h' \
             ! -path './bench/*_qt.cpp' -print | sort)
if [[ -z $files ]]; then
  echo "no source files under $root"
  exit 2
fi

found=$(echo "$files" | xargs grep -nE "$pattern" /dev/null)
if [[ -n $found ]]; then
  echo "Qt or POSIX headers outside platform/ and xltkit/:"
  echo "$found"
  exit 1
fi

# The program's folders, bottom first: a folder includes only the folders
# listed before it and itself. core/ and platform/ are beside each other at
# the bottom; cli/ is the command-line program on core/, platform/ and the
# string tables of resources/ (the readers' reasons in English) alone.
layers=(core resources state document controls dialogs file_commands views app)
declare -A allowed=([cli]="core platform resources cli")
below="platform"
for layer in "${layers[@]}"; do
  allowed[$layer]="$below $layer"
  below="$below $layer"
done
# Below everything: core/ knows nothing of the program, not even its ids.
allowed[core]="core"
upward=""
for folder in "${!allowed[@]}"; do
  [[ -d $folder ]] || continue
  while IFS=: read -r file line included; do
    target=${included#*\"}
    target=${target%%/*}
    case " ${allowed[$folder]} " in
      *" $target "*) ;;
      *) upward+="$file:$line: $folder/ includes $target/"$'\n' ;;
    esac
  done < <(grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/' "$folder" \
             --include='*.cpp' --include='*.h')
done
if [[ -n $upward ]]; then
  echo "includes that do not point downward:"
  printf '%s' "$upward"
  exit 1
fi

# core/ includes, besides itself, only the C++ standard library (headers
# without a suffix: <cstdint>, <vector>, ...) and two more: <zlib.h>, which
# the gzip reader of font files links (no system call of its own), and
# <emmintrin.h>, the compiler's SSE2 intrinsics that the finder's scan uses.
outside_core=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' core \
                 --include='*.cpp' --include='*.h' |
               grep -vE '#[[:space:]]*include[[:space:]]*("core/[^"]*"|<[a-z_]+>|<zlib\.h>|<emmintrin\.h>)')
if [[ -n $outside_core ]]; then
  echo "core/ includes something besides core/ and the standard library:"
  echo "$outside_core"
  exit 1
fi
echo "layer boundary holds in $(echo "$files" | wc -l) source files"
