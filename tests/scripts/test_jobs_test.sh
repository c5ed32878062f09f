#!/usr/bin/env bash
# scripts/test-jobs, for the memory and the cores of a machine: 1.4 GB a test.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
meminfo=$(mktemp)
trap 'rm -f "$meminfo"' EXIT
failed=0
# cores, MemAvailable in kB (none: not told), JOBS (-: not set), the jobs
while read -r cores available setting expected; do
  {
    echo "MemTotal:       25000000 kB"
    echo "MemFree:          400000 kB"
    [[ $available == none ]] || echo "MemAvailable:   $available kB"
  } >"$meminfo"
  if [[ $setting == - ]]; then
    jobs=$(env -u JOBS OMP_NUM_THREADS=$cores ZANDREL_MEMINFO=$meminfo "$root/scripts/test-jobs" 1400)
  else
    jobs=$(JOBS=$setting OMP_NUM_THREADS=$cores ZANDREL_MEMINFO=$meminfo "$root/scripts/test-jobs" 1400)
  fi
  if [[ $jobs != "$expected" ]]; then
    echo "$cores cores, $available kB available and JOBS $setting: $jobs jobs, not $expected"
    failed=1
  fi
done <<'CASES'
8 8388608 - 6
8 8300000 - 6
8 67108864 - 8
15 20971520 - 15
8 1048576 - 1
8 0 - 1
8 none - 8
15 20971520 4 4
15 4194304 8 3
8 none 3 3
CASES
((failed == 0)) && echo "the jobs follow the memory available and the cores, or JOBS where it is set"
exit "$failed"
