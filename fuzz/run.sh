#!/usr/bin/env bash
# Runs every fuzz target for a while, in parallel, starting from its seed
# corpus. New inputs go to a scratch corpus, never into the repository's.
#   fuzz/run.sh BUILD_DIR [SECONDS_EACH] [TARGET...]
# A crash leaves its input (crash-*) in the scratch directory, which is kept
# and named on failure.
set -euo pipefail
build=$(cd "${1:?build directory of the fuzz configure}" && pwd)
seconds=${2:-45}
shift $(( $# >= 2 ? 2 : $# ))
here=$(cd "$(dirname "$0")" && pwd)
# The targets and their longest inputs: fuzz/targets.txt.
declare -A max_len=()
all=()
while read -r name len; do
  case "$name" in ''|'#'*) continue ;; esac
  all+=("$name")
  max_len[$name]=$len
done <"$here/targets.txt"
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")
for t in "${targets[@]}"; do
  [ -n "${max_len[$t]:-}" ] || { echo "no such fuzz target: $t (see fuzz/targets.txt)" >&2; exit 2; }
done

work=$(mktemp -d /tmp/zelto-fuzz-run.XXXXXX)
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$work/$t/corpus"
  # Absolute paths: the targets change into a private directory of their own.
  "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len="${max_len[$t]}" -print_final_stats=1 -artifact_prefix="$work/$t/" \
      "$work/$t/corpus" "$here/corpus/$t" >"$work/$t/log" 2>&1 &
  pids+=($!)
done
failed=()
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz_$t: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$work/$t/log" | grep -o '[0-9]*$') runs, no fault"
  else
    failed+=("$t")
    echo "fuzz_$t: FAULT, see $work/$t/log"
    tail -n 40 "$work/$t/log"
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz faults in: ${failed[*]} (inputs kept in $work)"
  exit 1
fi
rm -rf "$work"
