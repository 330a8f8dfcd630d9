# The figures of a measurement as the README's Performance tables show them.
# Sourced by tools/messung.sh and tools/windowsmessung.sh.

# kennzahl FILE COLUMN min|median: the least or the median value of a column.
kennzahl() { sort -n -k"$2" "$1" | awk -v s="$2" -v art="$3" '{w[NR] = $s} END {print (art == "min" ? w[1] : w[int((NR + 1) / 2)])}'; }
verhaeltnis() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
mib() { awk -v k="$1" 'BEGIN {printf "%.1f MiB", k / 1024}'; }

# zeile WHAT OURS YARDSTICK OUR_FIGURE ITS_FIGURE GOAL: one row with the ratio of the two figures.
zeile() {
    printf '| %s | %s | %s | %s | %s |\n' "$1" "$2" "$3" "$(verhaeltnis "$4" "$5")" "$6"
}
