#!/bin/bash
# scripts/check_doc_paths.py on a small tree of its own: the clean tree
# passes, and each broken text fails with its place named.
# Usage: check_doc_paths_test.sh <repository>
set -u
check="$(cd "$1" && pwd)/scripts/check_doc_paths.py"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make_tree() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree"/{core/font,views,docs,tests/views}
  cd "$work/tree" || exit 2
  printf 'core   -\nviews  core\ntests  views\n' > layers.txt
  printf '#pragma once\n// Sizes, as views/main.cpp shows them.\n' > core/font/size.h
  printf '// The window; the sizes come from core/font/size.h.\n' > views/main.cpp
  printf 'TEST(A, B) {}\n' > tests/views/main_test.cpp
  printf '# pm\n\nSee `core/font/size.h` and `test_views`.\n\n## Folders\n\n```\ntests/  the tests\nviews/  the window\ncore/   the logic\n```\n' > README.md
  printf '# Design\n\n## The layers\n\n```\n tests/   the tests\n views/   the window\n core/    the logic\n```\n' > docs/DESIGN.md
}

failures=0
expect() {  # expect <rc> <text the output must hold> <what>
  local want=$1 text=$2 what=$3 out rc
  out=$(python3 "$check" "$work/tree" 2>&1); rc=$?
  if [[ $rc != "$want" || $out != *"$text"* ]]; then
    echo "FAIL: $what: rc $rc, output:"; echo "$out"; failures=$((failures + 1))
  fi
}

make_tree
expect 0 "exists" "the clean tree"

# Each case: the file, the text appended to it, what the failure names.
while IFS='|' read -r file text named; do
  make_tree
  printf '%s\n' "$text" >> "$file"
  expect 1 "$named" "$file with $text"
done <<'CASES'
README.md|The finder: `core/finder/font_finder.h`.|README.md:12: `core/finder/font_finder.h` names core/finder/font_finder.h
docs/DESIGN.md|Once in `viotbl/vio_directory.h`.|viotbl/vio_directory.h, which does not exist
README.md|Run `test_tool`.|no test program test_tool
views/main.cpp|// Drawn by views/paint.cpp.|views/main.cpp:2: the comment names views/paint.cpp
core/font/size.h|/* see core/font/shape.* */|the comment names core/font/shape.*
CASES

# The pictures in another order than layers.txt.
make_tree
printf 'core   -\ntests  core\nviews  core\n' > layers.txt
expect 1 "the folders under '## Folders' are" "README's folders in another order"

[[ $failures == 0 ]] && echo "all cases behave"
exit $((failures != 0))
