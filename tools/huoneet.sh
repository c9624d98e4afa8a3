#!/bin/bash
# Prints the includes between the rooms of src/ and each room's source lines,
# from the floors the build checks (SORMERI_KERROKSET in CMakeLists.txt).
set -euo pipefail
juuri=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
kerrokset=$(sed -n 's/^set(SORMERI_KERROKSET \(.*\))$/\1/p' "$juuri/CMakeLists.txt" | tr ' ' ';')
cmake -DKAAVIO=ON "-DHUONEET=$kerrokset" "-DLAHDE=$juuri/src" -P "$juuri/cmake/Kerrokset.cmake" 2>&1
