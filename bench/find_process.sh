#!/bin/bash
# The whole `pmvexa-tool find` process against md5sum on one 256 MiB file
# of mixed data (programs and libraries of the system, zero and 0xFF fill,
# random bytes, console and SeaBIOS fonts at odd offsets), run alternately
# so that both see the same page cache and machine load. Prints each run,
# the medians, their ratio (target: find at most a quarter of md5sum) and
# the peak resident memory of find beyond the file's size (the mapping).
#   bench/find_process.sh [pmvexa-tool] [runs]
#   default: build-rel/bin/pmvexa-tool, 7 runs of each
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:-$root/build-rel/bin/pmvexa-tool}
runs=${2:-7}
[ -x "$tool" ] || { echo "no $tool: build it first (cmake --build build-rel --target pmvexa-tool)" >&2; exit 1; }
file=$(mktemp "${TMPDIR:-/tmp}/pmvexa-find-bench.XXXXXX")
trap 'rm -f "$file"' EXIT

python3 - "$file" <<'PY'
import random, sys
r = random.Random(11)
def read(path):
    try:
        return open(path, "rb").read()
    except OSError:
        return b""
programs = b"".join(read(p) for p in ["/usr/bin/python3.11", "/usr/lib/x86_64-linux-gnu/libc.so.6",
                                       "/usr/bin/ls", "/usr/lib/x86_64-linux-gnu/libcrypto.so.3"])
font = read("/usr/share/console-cyrillic/866_8x16.psf")[4:]
rom = read("/usr/share/seabios/vgabios-stdvga.bin")
seabios8 = rom[37312:37312 + 2048]
size = 256 << 20
with open(sys.argv[1], "wb") as out:
    n = i = 0
    while n < size:
        k = i % 5
        if k == 0: b = programs
        elif k == 1: b = bytes(3 * (1 << 20) + 1)
        elif k == 2: b = b"\xff" * ((2 << 20) + 3)
        elif k == 3: b = r.randbytes(8 << 20)
        else: b = font + b"\x5a" + r.randbytes(333) + seabios8 + b"\x11"
        out.write(b)
        n += len(b)
        i += 1
    out.truncate(size)
PY
cat "$file" > /dev/null  # into the page cache

size_kib=$(( $(stat -c %s "$file") / 1024 ))
finds=() sums=() extra=()
for i in $(seq 1 "$runs"); do
  t=$( { /usr/bin/time -f "%e %M" md5sum "$file" > /dev/null; } 2>&1 )
  sums+=("${t%% *}")
  t=$( { /usr/bin/time -f "%e %M" "$tool" find "$file" > /dev/null; } 2>&1 )
  finds+=("${t%% *}")
  extra+=($(( ${t##* } - size_kib )))
  echo "run $i: md5sum ${sums[-1]} s, find ${finds[-1]} s, find's peak memory beyond the file $(( extra[-1] / 1024 )) MiB"
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
m=$(median "${sums[@]}")
f=$(median "${finds[@]}")
x=$(printf '%s\n' "${extra[@]}" | sort -n | tail -1)
echo "median: md5sum $m s, find $f s, find / md5sum $(awk -v f="$f" -v m="$m" 'BEGIN {printf "%.3f", f / m}')"
echo "largest peak memory of find beyond the file: $(( x / 1024 )) MiB ($x KiB)"
"$tool" find "$file" | awk '{print "found: " $0}'
