# The peer for the benchmark: the same job as zhjegy, as a teacher might
# write it in awk, flushing every result line as zhjegy does.
# Run it as: awk -f peer.awk t1.txt

BEGIN { out = "Eredmeny.txt"; printf "" > out }
$0 == "" { exit }
{
  s = 0
  for (i = 2; i <= NF; i++) s += $i
  j = int(s / 10)
  g = j <= 1 ? 1 : (j > 4 ? 5 : j)
  print $1 "\t" g > out
  fflush(out)
  db[g]++
}
END { for (k = 1; k <= 5; k++) printf "%d: %d db\n", k, db[k] + 0 }
