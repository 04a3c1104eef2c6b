#!/usr/bin/env bash
# Checks every C++ file of the repository against .clang-format with
# clang-format 14 (Debian's clang-format); lists the files that differ and
# fails if there is any. Nothing is changed; to reformat a file:
#   clang-format-14 -i FILE
set -euo pipefail
cd "$(dirname "$0")/.."
format=clang-format-14
command -v "$format" >/dev/null || format=clang-format
"$format" --version | grep -q 'version 14\.' ||
  { echo "check-format: clang-format 14 is needed (scripts/install-deps.sh installs it)" >&2; exit 2; }
differing=()
while IFS= read -r -d '' file; do
  if ! "$format" --style=file "$file" | cmp -s - "$file"; then differing+=("$file"); fi
done < <(git ls-files -z -- '*.cpp' '*.hpp' '*.h' '*.cc' '*.cxx')
if [ ${#differing[@]} -gt 0 ]; then
  echo "check-format: ${#differing[@]} file(s) differ from .clang-format:"
  printf '  %s\n' "${differing[@]}"
  echo "reformat them with: clang-format-14 -i FILE..."
  exit 1
fi
echo "check-format: every C++ file follows .clang-format"
