#!/usr/bin/env bash
# Builds Kestrova and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKESTROVA_BUILD_TESTS=OFF -DKESTROVA_BUILD_BENCH=OFF
cmake --build build -j "$(nproc)" --target kestrova
exec ./build/ui/kestrova
