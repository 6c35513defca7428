#!/usr/bin/env bash
# Instruction counts (callgrind) of what grows with the orders of the database: opening the
# exchange-contract movement list (its start-up and first read) and the quintara certificate (the host
# filling its window, the transaction around the print and the print), on demo databases of 150 and
# 30 000 generated orders. Counts are not changed by the machine's load; each should stay within 20 %
# between the two databases.
# Usage: bench/host_open_and_print.sh [BIN_DIR] [DB_DIR]   (defaults: build/bin, /tmp/zelta-bench-dbs)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(realpath "${1:-build/bin}")
dbs=${2:-/tmp/zelta-bench-dbs}
command -v valgrind >/dev/null || { echo "valgrind is missing (scripts/setup installs it)" >&2; exit 1; }
mkdir -p "$dbs"
settings=${ZELTA_APPDB_SETTINGS:-appdb/demo/demo.ini}
export ZELTA_PASSWORD=${ZELTA_PASSWORD:-$(sed -n '/^\[demo\]/,/^\[/s/^user_password=//p' "$settings" | head -n 1)}
export ZELTA_ROLE_PASSWORD=${ZELTA_ROLE_PASSWORD:-$(sed -n '/^\[server\]/,/^\[/s/^role_password=//p' "$settings" | head -n 1)}
export QT_QPA_PLATFORM=offscreen

# The instructions spent in the functions named, in one run of zelta-host with the arguments given.
instructions() {
  local out
  out=$(mktemp)
  local toggles=()
  while [ "$1" != "--" ]; do toggles+=("--toggle-collect=$1"); shift; done
  shift
  valgrind --tool=callgrind "${toggles[@]}" --callgrind-out-file="$out" "$bin/zelta-host" "$@" >/dev/null 2>&1
  sed -n 's/^summary: //p' "$out"
  rm -f "$out"
}

for orders in 150 30000; do
  db="$dbs/orders-$orders.db"
  # Made again when the tool is newer: an older build's database may lack what the schema has since gained.
  [ "$db" -nt "$bin/zelta-sql" ] || "$bin/zelta-sql" init "$db" --demo --orders "$orders" --force >/dev/null
  movements=$(instructions '*TF_MovimentoContratoCambio::FormShow*' -- --db "$db" movements)
  print=$(instructions '*PreparedWindow::PreparedWindow*' '*db::Transaction::Transaction*' '*PreparedWindow::print*' \
    '*db::Transaction::commit*' -- --db "$db" print ex_impressao_certificado_sanitario_quintara --out "$dbs/q.pdf")
  printf '%6d orders: movement list open %12d Ir   quintara certificate %12d Ir\n' "$orders" "$movements" "$print"
done
