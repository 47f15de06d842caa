# bash completion for pmvexa-tool: its commands, the options of each, the
# values of the options that take a word, file names everywhere else.
# The lists follow the usage lines of 'pmvexa-tool COMMAND --help'
# (tests/packaging/completion_test.sh compares them).

_pmvexa_tool_options() {
  case "$1" in
    find) echo "--json --all" ;;
    info) echo "--json" ;;
    export) echo "--offset --height --width --glyphs --codepage --psf1 --equivalents --dry-run --json --no-backup" ;;
    import) echo "--offset --height --width --glyphs --codepage -o --dry-run --json --no-backup" ;;
    convert) echo "--codepage --psf1 --equivalents --width --height --dry-run --no-backup" ;;
    checksum) echo "--write -o --dry-run --json --no-backup" ;;
    rom) echo "--to -o --dry-run --no-backup" ;;
    recode) echo "--offset --height --width --from --to --report --json -o --dry-run --no-backup" ;;
    table) echo "--set -o --json --dry-run" ;;
    resize) echo "--width --height --anchor --glyphs --dry-run" ;;
  esac
}

_pmvexa_tool() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  local commands="find info export import convert checksum rom recode table resize"
  local codepages="437 850 855 866 1251 koi8-r iso-8859-5 mac-cyrillic none"
  COMPREPLY=()
  if [ "$COMP_CWORD" -eq 1 ]; then
    COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
    return 0
  fi
  local command=${COMP_WORDS[1]}
  local prev=${COMP_WORDS[COMP_CWORD - 1]}
  case "$command:$prev" in
    *:--codepage | recode:--from | recode:--to)
      COMPREPLY=($(compgen -W "$codepages" -- "$cur")); return 0 ;;
    checksum:--write) COMPREPLY=($(compgen -W "direct inverse" -- "$cur")); return 0 ;;
    rom:--to) COMPREPLY=($(compgen -W "direct interleaved" -- "$cur")); return 0 ;;
    resize:--anchor) COMPREPLY=($(compgen -W "top middle bottom" -- "$cur")); return 0 ;;
    *:--glyphs) COMPREPLY=($(compgen -W "256 512" -- "$cur")); return 0 ;;
    # Numbers: nothing to offer.
    *:--offset | *:--height | *:--width) return 0 ;;
  esac
  local options
  options=$(_pmvexa_tool_options "$command")
  if [ -z "$options" ]; then return 0; fi  # an unknown command
  if [[ "$cur" == -* ]]; then
    COMPREPLY=($(compgen -W "$options --help" -- "$cur"))
    return 0
  fi
  # File names, shown and quoted as such (folders end in a slash).
  compopt -o filenames 2> /dev/null
  local IFS=$'\n'
  COMPREPLY=($(compgen -f -- "$cur"))
}
complete -F _pmvexa_tool pmvexa-tool
