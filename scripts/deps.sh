#!/usr/bin/env bash
# Installs the Debian packages the build needs. Quiet and quick when nothing is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache pkg-config clang-14 libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libfmt-dev libconcurrentqueue-dev
  libpugixml-dev nlohmann-json3-dev libssl-dev libicu-dev
  libprotobuf-dev protobuf-compiler zlib1g-dev
  libasio-dev python3-protobuf python3-cryptography
  libzip-dev zlib1g-dev libpng-dev libsndfile1-dev libcurl4-openssl-dev
  libsecret-1-dev
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "deps: installing ${missing[*]}"
sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
