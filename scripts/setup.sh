#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the running program (xdg-utils
# opens folders, help and web pages; dbus-daemon lets the screen-reader status test run its own bus) need. Idempotent and quiet
# when everything is already there.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config ccache lld
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  libssl-dev libcurl4-openssl-dev libpcre2-dev libpugixml-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  locales
  xdg-utils dbus-daemon
  libfontconfig-dev fonts-liberation poppler-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The formatting tests check that a comma-decimal locale changes nothing.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  if [ -f /etc/locale.gen ]; then
    $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    $SUDO locale-gen >/dev/null 2>&1 || true
  fi
fi
