#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the samples need,
# only those that are missing (through sudo when not root).
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config qt6-base-dev libjpeg62-turbo-dev
          libgtest-dev libgmock-dev googletest libbenchmark-dev
          clang libclang-rt-14-dev xvfb xauth fonts-dejavu-core)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Missing Debian packages (install them as root): ${missing[*]}" >&2
    exit 1
  fi
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
