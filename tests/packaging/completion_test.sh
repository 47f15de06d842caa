# The bash completion of pmvexa-tool against the tool itself: the commands of
# 'pmvexa-tool --help', the options of each command's usage line, the values
# its usage lines spell as a|b, the code pages the tool knows; file names
# elsewhere.
#   bash completion_test.sh <pmvexa-tool> <completion file>
set -u
tool=$1
source "$2"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The completion's words for a command line whose last word is being typed.
complete_line() {
  COMP_WORDS=(pmvexa-tool "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  _pmvexa_tool 2> /dev/null
  printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort
}
sorted() { printf '%s\n' "$@" | sed '/^$/d' | sort -u; }
expect() {  # expect <what> <expected lines> <got lines>
  [ "$2" = "$3" ] || fail "$1: expected [$(echo $2)], got [$(echo $3)]"
}

commands=$("$tool" --help | awk '/^  [a-z]/ {print $1}')
[ -n "$commands" ] || fail "no commands in pmvexa-tool --help"
expect "the first word" "$(sorted $commands --help --version)" "$(complete_line "")"
expect "a command's beginning" "convert" "$(complete_line con)"
expect "the --v beginning" "--version" "$(complete_line --v)"

for command in $commands; do
  usage=$("$tool" "$command" --help | sed -n '1s/^Usage: pmvexa-tool //p')
  [ -n "$usage" ] || { fail "$command: no usage line"; continue; }
  options=$(echo " $usage" | grep -oE '[[ ]--?[a-z][-a-z0-9]*' | cut -c2-)
  expect "options of $command" "$(sorted $options --help)" "$(complete_line "$command" FILE -)"
  # Options whose values the usage line lists: "--write direct|inverse".
  while read -r option values; do
    [ -n "$option" ] || continue
    expect "values of $command $option" "$(sorted ${values//|/ })" "$(complete_line "$command" FILE "$option" "")"
  done < <(echo " $usage" | grep -oE -- '--?[a-z][-a-z0-9]* [a-z0-9]+(\|[a-z0-9]+)+')
done

# The code pages: the names the tool lists for an unknown one.
known=$("$tool" export /dev/null --codepage unknown-page x.psf 2>&1 | sed -n 's/.*known: \([^(]*\).*/\1/p' | tr -d ,)
[ -n "$known" ] || fail "the tool lists no code pages"
for line in "export FILE --codepage" "import FILE --codepage" "convert IN --codepage" "recode FILE --from" "recode FILE --to"; do
  expect "code pages after '$line'" "$(sorted $known)" "$(complete_line $line "")"
done
expect "code pages beginning with 8" "$(sorted 850 855 866)" "$(complete_line export FILE --codepage 8)"
expect "a number after --offset" "" "$(complete_line export FILE --offset "")"
expect "an unknown command" "" "$(complete_line frobnicate "")"

# File names, blanks included, for the files and after -o.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
touch "font a.psf" other.bin
mkdir fonts
expect "file names" "$(sorted "font a.psf" fonts)" "$(complete_line info fo)"
expect "file names after -o" "$(sorted "font a.psf" fonts)" "$(complete_line import FILE -o fo)"
expect "file names after a value" "other.bin" "$(complete_line checksum --write direct ot)"

if [ "$failures" -ne 0 ]; then echo "$failures failures" >&2; exit 1; fi
echo "completion matches the tool"
