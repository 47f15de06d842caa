#!/bin/bash
# scripts/check_layer_boundary.sh on small trees of its own: a clean tree
# passes, and each include that breaks a rule fails with its file named.
# Usage: check_layer_boundary_test.sh <repository>
set -u
check="$(cd "$1" && pwd)/scripts/check_layer_boundary.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The clean tree: core/ at the bottom, platform/ on core/bytes alone, a
# program folder on both.
make_tree() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree"/{core/bytes,core/font,platform/window,views}
  cd "$work/tree" || exit 2
  cat > layers.txt <<'LAYERS'
# bottom first
core              -
platform/window   core/bytes
platform          platform/window
views             core platform
LAYERS
  printf '#pragma once\n#include <cstdint>\n' > core/bytes/bytes.h
  printf '#pragma once\n#include "core/bytes/bytes.h"\n' > core/font/font.h
  printf '#include "core/bytes/bytes.h"\n#include <QWidget>\n' > platform/window/window.cpp
  printf '#pragma once\n' > platform/window/window.h
  printf '#pragma once\n#include "platform/window/window.h"\n' > platform/pm.h
  printf '#pragma once\n#include "platform/pm.h"\n#include "core/font/font.h"\n' > views/view.h
}

failures=0
expect() {  # expect <rc> <text the output must hold> <what>
  local want=$1 text=$2 what=$3 out rc
  out=$(bash "$check" "$work/tree" 2>&1); rc=$?
  if [[ $rc != "$want" || $out != *"$text"* ]]; then
    echo "FAIL: $what: rc $rc, output:"; echo "$out"; failures=$((failures + 1))
  fi
}

make_tree
expect 0 "layer boundary holds" "the clean tree"

# Each case: the file, the line added to it, what the failure names.
while IFS='|' read -r file line text; do
  make_tree
  printf '%s\n' "$line" >> "$file"
  expect 1 "$text" "$file with $line"
done <<'CASES'
platform/window/window.cpp|#include "views/view.h"|platform/window/window.cpp:3: platform/window/ includes views/view.h
platform/window/window.cpp|#include "core/font/font.h"|platform/window/ includes core/font/font.h
core/font/font.h|#include "platform/pm.h"|core/font/font.h:3: core/ includes platform/pm.h
views/view.h|#include "../platform/window/window.h"|views/ includes ../platform/window/window.h
views/view.h|#include <QString>|Qt or POSIX headers outside platform/
core/font/font.h|#include <zstd.h>|core/ includes something besides
CASES

# layers.txt itself: a name below its line, a name that does not exist.
make_tree
sed -i 's/^core              -/core              views/' layers.txt
expect 1 "core names views, a layer that is not above it" "a layer used before its line"
make_tree
echo "views2            missing" >> layers.txt
expect 1 "views2 does not exist" "a missing folder"

[[ $failures == 0 ]] && echo "all cases behave"
exit $((failures != 0))
