#!/usr/bin/env bash
# Installs the Debian packages that building (and, with --tests, testing) the
# tool needs, and only those that are missing. Runs apt-get as root, through
# sudo when started by another user.
set -euo pipefail

packages=(build-essential cmake qt6-base-dev fonts-liberation)
if [[ "${1:-}" == "--tests" ]]; then
  packages+=(libgtest-dev libbenchmark-dev xvfb xdotool x11-utils x11-apps
    desktop-file-utils)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root=()
[[ $(id -u) -ne 0 ]] && as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
