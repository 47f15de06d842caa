#!/bin/bash
# The layer boundary: only platform/ and xltkit/ include Qt or POSIX headers;
# every folder includes only itself and what layers.txt lets it use (the
# folders below it; platform/ uses core/bytes and nothing else of core);
# core/ includes only itself and the standard library.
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

# Every include of one of our files points at a layer below, as layers.txt
# orders them: a file of a layer includes its own folder and what the
# layer's line names, with all that those layers may include in turn (the
# same include root that CMake gives the layer's library). platform/ and
# xltkit/, tests/ and bench/ are layers too.
declare -a order=()
declare -A uses=()
previous=""
while read -r name rest; do
  [[ -z $name || $name == \#* ]] && continue
  rest=${rest%%#*}
  list=""
  for word in $rest; do
    case $word in
      -) ;;
      ^) list+=" $previous" ;;
      *) list+=" $word" ;;
    esac
  done
  order+=("$name")
  uses[$name]=$list
  previous=$name
done < layers.txt

# The layer of a path: the longest layer name that is the path or one of
# its folders.
layer_of() {
  local path=$1 best="" layer
  for layer in "${order[@]}"; do
    if [[ $path == "$layer" || $path == "$layer"/* ]] && (( ${#layer} > ${#best} )); then best=$layer; fi
  done
  printf '%s' "$best"
}

# layers.txt is ordered: a line names only layers above it, or parts of
# a layer that are no layer of their own, and only what exists.
bad_list=""
declare -A seen=()
for name in "${order[@]}"; do
  [[ -e $name ]] || bad_list+="layers.txt: $name does not exist"$'\n'
  for part in ${uses[$name]}; do
    [[ -e $part ]] || bad_list+="layers.txt: $name names $part, which does not exist"$'\n'
    if [[ -n ${uses[$part]+x} && -z ${seen[$part]+x} ]]; then
      bad_list+="layers.txt: $name names $part, a layer that is not above it"$'\n'
    fi
  done
  seen[$name]=1
done
if [[ -n $bad_list ]]; then
  printf '%s' "$bad_list"
  exit 1
fi

# What each layer may include: its line's names, and for each name that is a
# layer, what that one may include.
declare -A reach=()
for name in "${order[@]}"; do
  declare -A got=()
  todo=(${uses[$name]})
  while (( ${#todo[@]} )); do
    part=${todo[0]}
    todo=("${todo[@]:1}")
    [[ -n ${got[$part]+x} ]] && continue
    got[$part]=1
    [[ -n ${uses[$part]+x} ]] && todo+=(${uses[$part]})
  done
  reach[$name]="$name ${!got[*]}"
  unset got
done

# A part covers an included path when the path is that file, or lies in that
# folder and in the same layer (platform covers platform/pm.h, not
# platform/window/pm_internal.h, a layer of its own).
declare -A layer_cache=()
cached_layer_of() {
  local path=$1
  if [[ -z ${layer_cache[$path]+x} ]]; then layer_cache[$path]=$(layer_of "$path"); fi
  cached=${layer_cache[$path]}
}
covers() {
  local part=$1 path=$2 part_layer path_layer
  [[ $path == "$part" ]] && return 0
  [[ $path == "$part"/* ]] || return 1
  cached_layer_of "$part"; part_layer=$cached
  cached_layer_of "${path%/*}"; path_layer=$cached
  [[ $part_layer == "$path_layer" ]]
}

upward=""
outside=""
while IFS= read -r file; do
  file=${file#./}
  cached_layer_of "${file%/*}"; layer=$cached
  if [[ -z $layer ]]; then
    outside+="$file"$'\n'
    continue
  fi
  while IFS=: read -r line included; do
    path=${included#*\"}
    path=${path%\"*}
    # Only our own files: an include whose first folder is one of ours.
    [[ -d ${path%%/*} ]] || continue
    ok=0
    if [[ $path != *..* ]]; then
      for part in ${reach[$layer]}; do
        if covers "$part" "$path"; then ok=1; break; fi
      done
    fi
    if (( ! ok )); then
      cached_layer_of "${path%/*}"
      upward+="$file:$line: $layer/ includes $path (layer ${cached:-none}); layers.txt lets $layer use:${uses[$layer]:- nothing of ours}"$'\n'
    fi
  done < <(grep -noE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+/[^"]+"' "$file")
done < <(find . \( -path ./.git -o -path './build*' \) -prune -o -type f \
              \( -name '*.cpp' -o -name '*.cc' -o -name '*.c' -o -name '*.h' -o -name '*.hpp' \) -print | sort)
if [[ -n $outside ]]; then
  echo "source files in no layer of layers.txt:"
  printf '%s' "$outside"
  exit 1
fi
if [[ -n $upward ]]; then
  echo "includes that do not point downward (layers.txt):"
  printf '%s' "$upward"
  exit 1
fi

# core/ includes, besides itself, only the C++ standard library (headers
# without a suffix: <cstdint>, <vector>, ...) and a few more: the headers of
# the decompression libraries, which the readers of compressed data link (no
# system call of their own): <zlib.h> for gzip, and only in core/packed/
# <lzma.h>, <zstd.h> with <zstd_errors.h>, <bzlib.h>, <lz4frame.h> with
# <lz4hc.h>; and <emmintrin.h>, the compiler's SSE2 intrinsics that the
# finder's scan uses.
outside_core=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' core \
                 --include='*.cpp' --include='*.h' |
               grep -vE '#[[:space:]]*include[[:space:]]*("core/[^"]*"|<[a-z_]+>|<zlib\.h>|<emmintrin\.h>)' |
               grep -vE '^core/packed/[a-z_0-9]+\.cpp:[0-9]+:#include <(lzma|zstd|zstd_errors|bzlib|lz4frame|lz4hc)\.h>')
if [[ -n $outside_core ]]; then
  echo "core/ includes something besides core/ and the standard library:"
  echo "$outside_core"
  exit 1
fi
echo "layer boundary holds in $(echo "$files" | wc -l) source files: every include points downward"
echo "as layers.txt orders the folders; platform/ uses core/bytes and nothing else of core"
