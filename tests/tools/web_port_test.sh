#!/usr/bin/env bash
# ./run.sh --web and its port: on a port another program holds it says so in
# one line with how to choose another, claims no address and fails; on a
# free one it names the address once the page answers there. It runs in a
# copy of the project whose built site is a small page, with stubs for the
# setup and the build and the real node for the server.
# Usage: web_port_test.sh SOURCE-DIR WORK-DIR NODE
# shellcheck disable=SC2016  # the stubs' bodies expand when they run
set -u
source_dir=$(realpath "$1")
rm -rf "$2" && mkdir -p "$2/bin" "$2/project/web" "$2/project/build/web/site"
work=$(realpath "$2")
node=$3
# shellcheck source=expect.sh
source "$(dirname "$0")/expect.sh"

project="$work/project"
cp -r "$source_dir/run.sh" "$source_dir/tools" "$project/"
cp "$source_dir/web/serve_site.mjs" "$source_dir/web/site_policy.mjs" "$project/web/"
echo '<!doctype html><title>the page of this test</title>' >"$project/build/web/site/index.html"
stubs="$work/bin"
for tool in bash awk sort grep realpath dirname find; do
  ln -s "$(command -v "$tool")" "$stubs/$tool"
done
ln -s "$node" "$stubs/node"
stub() {  # name, body
  printf '#!%s\n%s\n' "$(command -v bash)" "$2" >"$stubs/$1"
  chmod +x "$stubs/$1"
}
stub id "echo $(id -u)"
stub dpkg-query 'printf "install ok installed"'
stub cmake ''
stub nproc 'echo 4'

run_web() {  # port; the rest of the command line, e.g. &
  env -i PATH="$stubs" CALC_WEB_PORT="$1" "$project/run.sh" --web </dev/null
}
fetch() {  # url: the page's text
  "$node" -e 'fetch(process.argv[1]).then((r) => r.text()).then((t) => process.stdout.write(t))' "$1"
}

# Another program holds a port (it prints which, once it listens).
exec {holder}< <(exec "$node" -e "require('node:net').createServer().listen(0, '127.0.0.1', function () { console.log(this.address().port); })")
holder_pid=$!
read -r -u "$holder" taken
run_web "$taken" >"$work/out" 2>"$work/err"
status=$?
kill "$holder_pid"
expect "a port in use: one line that says so and names CALC_WEB_PORT, status 1" \
  "status 1
serve_site: port $taken is already in use; choose another with CALC_WEB_PORT, e.g. CALC_WEB_PORT=8001 ./run.sh --web" \
  "status $status
$(<"$work/err")"
expect "a port in use: no address is claimed" "" "$(grep -h 'http://' "$work/out" "$work/err")"

# A free port: the address is printed, and the page answers there at once.
free=$("$node" -e "const s = require('node:net').createServer().listen(0, '127.0.0.1', () => { console.log(s.address().port); s.close(); })")
exec {server}< <(exec env -i PATH="$stubs" CALC_WEB_PORT="$free" "$project/run.sh" --web </dev/null 2>&1)
server_pid=$!
address=
while IFS= read -r -t 20 -u "$server" line; do
  if [[ $line == "serve_site: the page is at "* ]]; then
    address=${line#serve_site: the page is at }
    address=${address%% *}
    break
  fi
done
expect "a free port: the address printed is this port's" "http://127.0.0.1:$free/" "$address"
expect "a free port: this page answers at the printed address as soon as it is printed" \
  "<!doctype html><title>the page of this test</title>" "$(fetch "$address")"
kill "$server_pid"

expect_summary
