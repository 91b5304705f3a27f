#!/usr/bin/env bash
# Lists the C++ files under src, tests, bench and tools that clang-format (see .clang-format)
# would change, with the number of lines, and fails when there are any.
# Fix them with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
CLANG_FORMAT=${CLANG_FORMAT:-clang-format}
files=0
lines=0
while IFS= read -r -d '' file; do
  # Changed lines of the unified diff, without its two header lines.
  changed=$("$CLANG_FORMAT" --style=file "$file" | diff -U0 "$file" - | tail -n +3 | grep -c '^[-+]' || true)
  if [ "$changed" -gt 0 ]; then
    echo "$file: $changed lines"
    files=$((files + 1))
    lines=$((lines + changed))
  fi
done < <(find src tests bench tools \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
if [ "$files" -gt 0 ]; then
  echo "check-format: $files files, $lines diff lines (removed and added) differ from .clang-format" >&2
  exit 1
fi
echo "check-format: every file follows .clang-format"
