# For end-to-end tests through pipes and files: the binary (MAZE, the test's first argument),
# the sources (SOURCE), fail, need (tools the test needs), and a scratch folder (dir) that
# goes at exit. Sourced.
MAZE=$(realpath "$1")
SOURCE=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../..")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
need() {
  local tool
  for tool; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup --test installs it)"
  done
}
