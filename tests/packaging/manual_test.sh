# The manual pages: groff finds nothing to warn about, man renders them, and
# pmvexa-tool(1) names every command and every option of the tool's usage
# lines.
#   bash manual_test.sh <pmvexa-tool> <folder of pmvexa.1 and pmvexa-tool.1>
set -u
tool=$1
pages=$2
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for page in pmvexa pmvexa-tool; do
  warnings=$(groff -man -ww -z "$pages/$page.1" 2>&1)
  [ -z "$warnings" ] || fail "groff on $page.1: $warnings"
  for section in NAME SYNOPSIS DESCRIPTION "EXIT STATUS" "SEE ALSO"; do
    grep -q "^\.SH \"\?$section\"\?$" "$pages/$page.1" || fail "$page.1 has no $section"
  done
  rendered=$(MANWIDTH=80 man -l "$pages/$page.1" 2> /dev/null | col -b)
  for other in "setfont(8)" "psfxtable(1)" "bdftopcf(1)"; do
    grep -qF "$other" <<< "$rendered" || fail "$page(1) does not name $other"
  done
done
grep -q '^\.SH FILES$' "$pages/pmvexa.1" || fail "pmvexa.1 has no FILES"
grep -q 'pmVexa/pmVexa.ini' "$pages/pmvexa.1" || fail "pmvexa.1 does not name the profile"
grep -q '^\.SH EXAMPLES$' "$pages/pmvexa-tool.1" || fail "pmvexa-tool.1 has no EXAMPLES"

# Unwrapped, so that a synopsis broken over lines is still one line.
rendered=$(MANWIDTH=1000 man -l "$pages/pmvexa-tool.1" 2> /dev/null | col -b)
for command in $("$tool" --help | awk '/^  [a-z]/ {print $1}'); do
  synopsis=$(grep -E "^ +$command " <<< "$rendered" | head -n 1)
  [ -n "$synopsis" ] || { fail "pmvexa-tool(1) does not describe $command"; continue; }
  usage=$("$tool" "$command" --help | sed -n '1s/^Usage: pmvexa-tool //p')
  for option in $(echo " $usage" | grep -oE '[[ ]--?[a-z][-a-z0-9]*' | cut -c2-); do
    grep -qE -- "(^|[ [])$option( |\]|$)" <<< "$synopsis" || fail "the synopsis of $command lacks $option"
  done
done
grep -qE '^ +--version' <<< "$rendered" || fail "pmvexa-tool(1) does not describe --version"

if [ "$failures" -ne 0 ]; then echo "$failures failures" >&2; exit 1; fi
echo "manual pages are complete"
