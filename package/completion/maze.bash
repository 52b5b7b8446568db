# Bash completion of maze's options, and of the values of those that take one.
_maze() {
  local cur prev words cword split
  _init_completion -s || return

  case $prev in
    --display)
      mapfile -t COMPREPLY < <(compgen -W 'auto window terminal none' -- "$cur")
      return
      ;;
    --picture)
      mapfile -t COMPREPLY < <(compgen -W 'auto kitty sixels symbols' -- "$cur")
      return
      ;;
    --scale)
      mapfile -t COMPREPLY < <(compgen -W '{1..16}' -- "$cur")
      return
      ;;
    --screenshot)
      _filedir
      return
      ;;
    --font)
      _filedir '@(psf|psfu)?(.gz)'
      return
      ;;
    --seed | --keys | --memory)
      return
      ;;
  esac
  $split && return

  if [[ $cur == -* ]]; then
    mapfile -t COMPREPLY < <(compgen -W '--display= --picture= --seed= --keys= --screenshot=
      --memory= --fullscreen --scale= --font= -h --help -V --version' -- "$cur")
    [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
  fi
} && complete -F _maze maze
