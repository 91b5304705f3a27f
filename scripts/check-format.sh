#!/usr/bin/env bash
# Lists the C++ files under src, tests, bench and tools that clang-format (see .clang-format)
# would change, each with the number of lines to change, and fails when there are any.
# Fix them with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
CLANG_FORMAT=${CLANG_FORMAT:-clang-format}
if ! command -v "$CLANG_FORMAT" >/dev/null; then
  echo "check-format: no $CLANG_FORMAT (scripts/deps.sh installs it)" >&2
  exit 1
fi
files=0
lines=0
while IFS= read -r -d '' file; do
  diff=$("$CLANG_FORMAT" --style=file "$file" | diff -U0 "$file" - || true)
  [ -z "$diff" ] && continue
  # Lines of the file to rewrite, or to add where the formatter only adds (blank lines).
  removed=$(tail -n +3 <<<"$diff" | grep -c '^-' || true)
  added=$(tail -n +3 <<<"$diff" | grep -c '^+' || true)
  changed=$((removed > added ? removed : added))
  echo "$file: $changed"
  files=$((files + 1))
  lines=$((lines + changed))
done < <(find src tests bench tools \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
if [ "$files" -gt 0 ]; then
  echo "check-format: $files files, $lines lines to change for .clang-format" >&2
  exit 1
fi
echo "check-format: every file follows .clang-format"
