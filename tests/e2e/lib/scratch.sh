# For a test that runs the binary ($1) from pipes and files: MAZE, a scratch folder DIR that is
# the working folder and goes on exit, fail, require TOOL..., pixels PNG (its pixels as one
# digest, to compare pictures whatever else the files hold), E2E_LIB (this folder, with
# the fixtures) and SOURCE (the sources' top folder). Sourced.
set -uo pipefail
MAZE=$(realpath "$1")
E2E_LIB=$(realpath "$(dirname "${BASH_SOURCE[0]}")")
SOURCE=$(realpath "$E2E_LIB/../../..")
source "$E2E_LIB/fail.sh"
pixels() { identify -format '%#' "$1" 2>&1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || fail "no scratch folder"
