# Shared by the program's tests: a private folder removed at the end, a private runtime folder so
# that Qt has nothing to warn about, and failures counted rather than stopping at the first.
tmp=$(mktemp -d "${TMPDIR:-/tmp}/ortalis-test.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR="$tmp/runtime"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# The no-break space of French typography, as UTF-8 bytes.
nb=$(printf '\302\240')
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
  fi
  echo "all checks passed"
  exit 0
}
