# scripts/serve-web refuses in one line what it cannot do, serves the folder's own files only,
# and answers every request, however malformed, without a traceback.
source "$(dirname "$0")/lib/scratch.sh"
require python3 curl
SERVE=$SOURCE/scripts/serve-web

mkdir -p site/folder && echo page >site/index.html && echo inner >site/folder/file.txt
echo secret >outside.txt
ln -s "$dir/outside.txt" site/link-out
ln -s "$dir" site/folder-out

# Status 2 and one line, no traceback, for a port it cannot have.
refused() {  # what, arguments...
  local what=$1
  shift
  "$SERVE" "$@" >out.txt 2>err.txt && fail "$what: it served"
  local status=$?
  ((status == 2)) || fail "$what: status $status"
  [[ $(wc -l <err.txt) -eq 1 && ! -s out.txt ]] || fail "$what: not one line: $(cat out.txt err.txt)"
  grep -q Traceback err.txt && fail "$what: a traceback"
  return 0
}
refused "a port past 65535" 70000 site
refused "a port that is not a number" eighty site
refused "a folder without a page" 0 "$dir/site/folder"

"$SERVE" 0 site >server.out 2>server.err &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$dir"' EXIT
deadline=$((SECONDS + 30))
until [[ -s server.out ]] || ((SECONDS >= deadline)); do sleep 0.1; done
url=$(head -1 server.out)
[[ $url == http://127.0.0.1:* ]] || fail "the server did not start: $(cat server.out server.err)"
port=${url##*:}
port=${port%/}
refused "a port in use" "$port" site

status_of() { curl -s -o body.txt -w '%{http_code}' --path-as-is --max-time 10 "$url$1"; }
while IFS='|' read -r path wanted; do
  got=$(status_of "$path")
  [[ $got == "$wanted" ]] || fail "$path: status $got, wanted $wanted"
done <<'CASES'
|200
index.html|200
index.html?seed=abc|200
folder/file.txt|200
folder/|404
folder|404
link-out|404
folder-out/outside.txt|404
../outside.txt|404
..%2Foutside.txt|404
%2E%2E/outside.txt|404
%00|404
index.html%00.txt|404
%FF|404
missing.html|404
CASES

headers=$(curl -s -D - -o /dev/null --max-time 10 "$url")
grep -qi '^Cross-Origin-Opener-Policy: same-origin' <<<"$headers" || fail "no opener policy: $headers"
grep -qi '^Cross-Origin-Embedder-Policy: require-corp' <<<"$headers" || fail "no embedder policy: $headers"

# A request line that is no request gets an answer too (an HTTP/0.9 one: no status line).
reply=$(python3 - "$port" <<'PY'
import socket, sys
with socket.create_connection(("127.0.0.1", int(sys.argv[1])), timeout=10) as s:
    s.sendall(b"\x00\xff GARBAGE\r\n\r\n")
    print(s.recv(1000).decode("latin-1"))
PY
)
[[ $reply == *"Error code: 400"* ]] || fail "garbage got: $reply"

# An idle connection is closed by the server, not kept for good; and 64 connections waiting
# at once are all taken.
python3 - "$port" <<'PY' || fail "idle or queued connections were not served"
import socket, sys, time
port = int(sys.argv[1])
idle = socket.create_connection(("127.0.0.1", port), timeout=60)
start = time.monotonic()
assert idle.recv(1) == b"", "the idle connection got data"
assert time.monotonic() - start < 59, "the idle connection was never closed"
waiting = [socket.create_connection(("127.0.0.1", port), timeout=10) for _ in range(64)]
for s in waiting:
    s.sendall(b"GET / HTTP/1.0\r\n\r\n")
for s in waiting:
    assert s.recv(12).startswith(b"HTTP/1."), "a queued connection got no answer"
PY
grep -q Traceback server.err && fail "a traceback: $(cat server.err)"

# --host: the address it listens on.
"$SERVE" --host 127.0.0.2 0 site >other.out 2>&1 &
other=$!
trap 'kill "$server" "$other" 2>/dev/null; rm -rf "$dir"' EXIT
deadline=$((SECONDS + 30))
until [[ -s other.out ]] || ((SECONDS >= deadline)); do sleep 0.1; done
[[ $(head -1 other.out) == http://127.0.0.2:* ]] || fail "--host was not taken: $(cat other.out)"
[[ $(curl -s --max-time 10 "$(head -1 other.out)") == page ]] || fail "nothing served on --host's address"
echo PASS
