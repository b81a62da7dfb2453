#!/usr/bin/env bash
# One entry for people and CI:
#   ./qarn.sh run    set up, build and start the program
#   ./qarn.sh test   set up, build and run every test
#   ./qarn.sh build  set up and build only
set -euo pipefail
cd "$(dirname "$0")"

BUILD_DIR="${QARN_BUILD_DIR:-build}"
JOBS="${QARN_JOBS:-$(nproc 2>/dev/null || echo 2)}"

setup() { bash scripts/setup.sh; }

build() {
  local options=()
  command -v ccache >/dev/null 2>&1 && options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # CI reads no backtraces: no line tables makes its build quicker.
  [ "${CI:-}" = true ] && options+=(-DQARN_LINE_TABLES=OFF)
  if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${QARN_BUILD_TYPE:-RelWithDebInfo}" "${options[@]}" >/dev/null
  fi
  cmake --build "$BUILD_DIR" -j "$JOBS"
}

case "${1:-}" in
  run)
    setup; build
    exec "$BUILD_DIR/src/app/Qarn" "${@:2}"
    ;;
  test)
    setup; build
    cd "$BUILD_DIR"
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS" "${@:2}"
    ;;
  build)
    setup; build
    ;;
  *)
    echo "usage: $0 run|test|build" >&2
    exit 2
    ;;
esac
