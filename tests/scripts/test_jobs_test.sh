#!/usr/bin/env bash
# scripts/test-jobs, for the memory and the cores of a machine: 1.4 GB a test.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
meminfo=$(mktemp)
trap 'rm -f "$meminfo"' EXIT
failed=0
# cores, MemAvailable in kB (none: not told), the jobs
while read -r cores available expected; do
  {
    echo "MemTotal:       25000000 kB"
    echo "MemFree:          400000 kB"
    [[ $available == none ]] || echo "MemAvailable:   $available kB"
  } >"$meminfo"
  jobs=$(OMP_NUM_THREADS=$cores ZANDREL_MEMINFO=$meminfo "$root/scripts/test-jobs" 1400)
  if [[ $jobs != "$expected" ]]; then
    echo "$cores cores and $available kB available: $jobs jobs, not $expected"
    failed=1
  fi
done <<'CASES'
8 8388608 6
8 8300000 6
8 67108864 8
15 20971520 15
8 1048576 1
8 0 1
8 none 8
CASES
((failed == 0)) && echo "the jobs follow the memory available and the cores"
exit "$failed"
