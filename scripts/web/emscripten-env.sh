# Sourced by the web build's scripts: Debian's emscripten runs its JavaScript tools with the
# system's node, which finds their modules only in Debian's folder of node modules; node 20
# also needs its built-in fetch off to run emscripten's output.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
export NODE_OPTIONS="${NODE_OPTIONS:+$NODE_OPTIONS }--no-experimental-fetch"
