#!/bin/bash
# The include roots that CMake makes from layers.txt (cmake/layers.cmake):
# a header a layer may use is found through its root, one of a layer above
# it is not there at all, so that the upward include does not compile.
# Usage: layer_roots_test.sh <C++ compiler> <build folder>/layers
set -u
compiler=$1
roots=$(cd "$2" && pwd)
# Compiled from an empty folder: a quoted include also looks beside the
# file, here the folder the compiler runs in.
empty=$(mktemp -d)
trap 'rm -rf "$empty"' EXIT
cd "$empty" || exit 2
failures=0
while IFS='|' read -r layer header expect; do
  out=$(printf '#include "%s"\n' "$header" |
        "$compiler" -std=c++20 -E -x c++ -I"$roots/$layer" - -o /dev/null 2>&1)
  rc=$?
  if [[ $expect == found && $rc != 0 ]]; then
    echo "FAIL: $layer cannot include $header:"; echo "$out"; failures=$((failures + 1))
  elif [[ $expect == missing && ( $rc == 0 || $out != *"No such file"* ) ]]; then
    echo "FAIL: $layer includes $header (rc $rc): $out"; failures=$((failures + 1))
  fi
done <<'CASES'
platform_window|platform/window/pm_window.h|found
platform_window|views/main_window.h|missing
platform_window|core/font/font_size.h|missing
platform_window|platform/pm.h|missing
platform_system|core/bytes/little_endian.h|found
platform_system|platform/window/pm_window.h|missing
core|platform/pm.h|missing
cli|platform/system/pm_system.h|found
cli|resources/reason_english.h|found
cli|platform/pm.h|missing
cli|resources/ids.h|missing
state|platform/pm.h|found
state|document/font_document.h|missing
document|state/editor_state.h|found
dialogs|file_commands/font_file.h|missing
views|file_commands/font_file.h|found
views|app/startup.h|missing
tests_core|core/gzip/gzip.h|found
tests_core|state/editor_state.h|missing
CASES
[[ $failures == 0 ]] && echo "every root holds what its layer may include"
exit $((failures != 0))
