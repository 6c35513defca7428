#!/usr/bin/env bash
# Instruction counts (callgrind) of the export order list, which the machine's load does not change:
# - one open of the list window after the first of the process (bench_list_open, BM_OrderListOpen);
# - its walk against the bare SQLite step loop of the same text (bench_export_orders, BM_OrderListLocaliza)
#   on 3 000 and 30 000 generated orders: the walk is to stay within 1.1 times the bare loop.
# The order sets are built without instrumentation (some minutes under valgrind for 30 000 orders).
# Usage: bench/order_list_instructions.sh [BIN_DIR] [ORDER_COUNTS...]   (defaults: build/bin, 3000 30000)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(realpath "${1:-build/bin}")
shift || true
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(3000 30000)
command -v valgrind >/dev/null || { echo "valgrind is missing (scripts/setup installs it)" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
out=$(mktemp)
trap 'rm -f "$out"' EXIT

# The inclusive instructions of the function named, from the last callgrind output.
inclusive() {
  callgrind_annotate --inclusive=yes "$out" 2>/dev/null | awk -v name="$1" 'index($0, name) && !found { gsub(",", "", $1); print $1; found = 1 }'
}

valgrind --tool=callgrind --toggle-collect='*countedOpen*' --callgrind-out-file="$out" \
  "$bin/bench_list_open" --benchmark_filter=BM_OrderListOpen --benchmark_min_time=0 >/dev/null 2>&1
printf 'order list open: %14d Ir\n' "$(sed -n 's/^summary: //p' "$out")"

for orders in "${counts[@]}"; do
  ZELTA_BENCH_ORDERS=$orders valgrind --tool=callgrind --instr-atstart=no \
    --toggle-collect='*countedListWalk*' --toggle-collect='*countedBareWalk*' --callgrind-out-file="$out" \
    "$bin/bench_export_orders" --benchmark_filter=BM_OrderListLocaliza --benchmark_min_time=0 >/dev/null 2>&1
  walk=$(inclusive countedListWalk)
  bare=$(inclusive countedBareWalk)
  printf '%6d orders: list walk %14d Ir   bare loop %14d Ir   ratio %.3f\n' "$orders" "$walk" "$bare" \
    "$(awk -v w="$walk" -v b="$bare" 'BEGIN { print w / b }')"
done
