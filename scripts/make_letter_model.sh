#!/bin/bash
# Remakes core/finder/letter_model_table.cpp, the font finder's model of
# letter shapes, from the installed console fonts (see
# scripts/make_letter_model.cpp for what it learns and what it leaves out).
#   scripts/make_letter_model.sh [build folder]   (default: build-model)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-model}
. "$root/scripts/lib/packages.sh"
ensure_packages "${PMVEXA_BUILD_PACKAGES[@]}" zlib1g-dev console-setup-linux console-data console-cyrillic
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPMVEXA_TESTS=OFF -DPMVEXA_BENCH=OFF >/dev/null
cmake --build "$build" --target make_letter_model >/dev/null
"$build/bin/make_letter_model" /usr/share/consolefonts/*.psf.gz /usr/share/console-cyrillic/*.psf \
  > "$root/core/finder/letter_model_table.cpp.new"
mv "$root/core/finder/letter_model_table.cpp.new" "$root/core/finder/letter_model_table.cpp"
echo "wrote core/finder/letter_model_table.cpp"
