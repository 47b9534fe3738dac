#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How far the hinge-moment model agrees with an independent solver: the
# coefficient cH of Kestrova's HingeModel against Debian's XFOIL (a panel
# method with a coupled boundary layer), inviscid and viscous, for tail and
# wing sections, flap chord ratios, deflections, Reynolds numbers and lift
# coefficients a modeller meets. Writes the table (CSV and Markdown) and two
# figures into docs/accuracy/ and the summary into docs/accuracy.md; every
# XFOIL run's input and output stay in build-accuracy/runs/.
#   bash bench/accuracy.sh           every case (builds the dev preset's model program)
#   bash bench/accuracy.sh --check MODEL FPE
#                                    one case, checked against the committed table (a test of the dev preset)
#
# One sign convention and one reference length throughout: cH is the hinge
# moment per span over (rho/2 V^2 tK^2), tK the flap chord, positive where
# the air pushes a flap deflected trailing edge down back up. XFOIL's FMOM
# counts the same sign, about the hinge it is given, over (rho/2 V^2 c^2):
# cH = FMOM / E^2 with E = tK / c. The model is fed, as Ca, the lift
# coefficient XFOIL finds for the same case: the section's whole lift, the
# flap's own included, which is what the model's Ca stands for.
set -euo pipefail
shopt -s inherit_errexit
export LC_ALL=C
cd "$(dirname "$0")/.."
root=$PWD

sections=(0006 0009 0012 2412 4412)
chord_ratios=(0.15 0.25 0.35 0.45)
deflections=(5 10 15 20 25)
# Reynolds numbers of 10 to 40 m/s at chords of 60 to 250 mm; 200,000 (for
# instance 150 mm at 20 m/s) where the others are varied.
base_re=200000
other_re=(50000 100000 400000 700000)
lift=0.5

# Every case as "name section E eta Re operating-point"; the operating point
# is "a0" (angle of attack 0) or "cl<value>" (that lift coefficient).
cases() {
  local s E eta re
  for s in "${sections[@]}"; do
    for E in "${chord_ratios[@]}"; do
      for eta in "${deflections[@]}"; do echo "$s $E $eta $base_re a0"; done
    done
    for re in "${other_re[@]}"; do
      for eta in 10 20; do echo "$s 0.25 $eta $re a0"; done
    done
    for eta in "${deflections[@]}"; do echo "$s 0.25 $eta $base_re cl$lift"; done
    for E in 0.15 0.35 0.45; do echo "$s $E 10 $base_re cl$lift"; done
  done | awk '{ printf "%s_E%s_d%s_Re%dk_%s %s\n", $1, substr($2, 3), $3, $4 / 1000, $5, $0 }'
}
check_case="0009_E25_d10_Re400k_a0"

# The hinge of a flap of chord ratio E lies at x/c = 1 - E, halfway between
# the upper and the lower surface; XFOIL's GDES finds that y on the section
# as it is before the flap is deflected.
hinge_input() {
  local s=$1 E
  printf 'PLOP\nG\n\nNACA %s\nGDES\n' "$s"
  for E in "${chord_ratios[@]}"; do
    awk -v E="$E" 'BEGIN { printf "FLAP\n%.2f\n999\n0.5\n0\n", 1 - E }'
  done
  printf '\n\nQUIT\n'
}

# One case: the section with its flap deflected about the hinge, 240 panels;
# at the operating point first inviscid, then viscous (Ncrit 9, up to 100
# iterations), each with FMOM about the hinge. PACC keeps each converged
# point's angle of attack and lift coefficient in a polar file; XFOIL adds
# no viscous point that has not converged. XFOIL starts a viscous point
# from the boundary layer of the one before, and at these Reynolds numbers
# the kink of a deflected flap leaves it more than one solution: every case
# is run twice, started cold at its point and, with "walk", reached from -6
# degrees in steps of one degree, as a polar is run.
case_input() {
  local name=$1 s=$2 E=$3 eta=$4 re=$5 op=$6 xh=$7 yh=$8 walk=${9:-} point a
  case $op in
    a*) point="ALFA ${op#a}" ;;
    cl*) point="CL ${op#cl}" ;;
  esac
  cat <<EOF
PLOP
G

NACA $s
PPAR
N 240


GDES
FLAP $xh $yh $eta
EXEC

PANE
OPER
ITER 100
FNEW $xh $yh
PACC
$name.inv.pol

$point
FMOM
PACC
VISC $re
PACC
$name.vis.pol

EOF
  if [[ -n $walk ]]; then
    for a in -6 -5 -4 -3 -2 -1; do echo "ALFA $a"; done
  fi
  printf '%s\nFMOM\n\nQUIT\n' "$point"
}

xfoil_run() {  # name, in the runs folder
  rm -f "$1.out" "$1.inv.pol" "$1.vis.pol"
  LD_PRELOAD=$fpe timeout 120 xfoil <"$1.in" >"$1.out" 2>&1 || echo "XFOIL ended with status $?" >>"$1.out"
  if grep -q SIGFPE "$1.out"; then
    echo "XFOIL stopped at a floating-point trap in $PWD/$1.out: is $fpe there?" >&2
    return 1
  fi
}

# The angle of attack and lift coefficient of the operating point $2 in
# polar file $1, or nothing: the file's last point, if it is that point.
polar_point() {
  [[ -f $1 ]] && awk -v op="$2" '
    /^ *-?[0-9]+\.[0-9]+ +-?[0-9]/ { alpha = $1; cl = $2 }
    END {
      if (op ~ /^a/ && alpha != "" && alpha + 0 == substr(op, 2) + 0) print alpha, cl
      if (op ~ /^cl/ && cl != "" && cl + 0 == substr(op, 3) + 0) print alpha, cl
    }' "$1"
}

# The result of run $1 at operating point $2: its polar points and the
# hinge moments FMOM printed,
# "alpha_inv CL_inv fmom_inv alpha_vis CL_vis fmom_vis", "-" where XFOIL
# gave none.
case_result() {
  local fmom inv vis
  fmom=$(awk '/Hinge moment\/span =/ { printf "%s ", $4 }' "$1.out")
  read -r -a fmom <<<"$fmom"
  inv=$(polar_point "$1.inv.pol" "$2" || true)
  vis=$(polar_point "$1.vis.pol" "$2" || true)
  echo "${inv:-- -} ${fmom[0]:--} ${vis:-- -} $([[ -n $vis ]] && echo "${fmom[1]:--}" || echo -)"
}

# Runs the cases named on standard input ("name section E eta Re point") in
# folder $runs, each started cold (files name.*) and walking in (files
# name.walk.*), and writes one line per case: name section E eta Re point
# alpha_inv CL_inv fmom_inv alpha_vis CL_vis fmom_vis, then alpha_vis CL_vis
# fmom_vis of the walk.
run_cases() {
  local list s E xh yh name eta re op
  list=$(cat)
  mkdir -p "$runs"
  cd "$runs"
  while read -r s; do
    hinge_input "$s" >"hinge_$s.in"
    xfoil_run "hinge_$s"
  done < <(awk '{ print $2 }' <<<"$list" | sort -u)
  while read -r name s E eta re op; do
    xh=$(awk -v E="$E" 'BEGIN { printf "%.2f", 1 - E }')
    yh=$(awk -v xh="$xh" '/Flap hinge: x,y =/ && $5 == xh { print $6; exit }' "hinge_$s.out")
    [[ -n $yh ]] || { echo "no hinge for $s at x = $xh: see $runs/hinge_$s.out" >&2; exit 1; }
    case_input "$name" "$s" "$E" "$eta" "$re" "$op" "$xh" "$yh" >"$name.in"
    case_input "$name.walk" "$s" "$E" "$eta" "$re" "$op" "$xh" "$yh" walk >"$name.walk.in"
  done <<<"$list"
  export fpe
  export -f xfoil_run
  awk '{ print $1; print $1 ".walk" }' <<<"$list" |
    nice xargs -P "${KESTROVA_ACCURACY_JOBS:-$(nproc)}" -I{} bash -c 'xfoil_run {}'
  while read -r name s E eta re op; do
    echo "$name $s $E $eta $re $op $(case_result "$name" "$op") $(case_result "$name.walk" "$op" | cut -d' ' -f4-)"
  done <<<"$list"
  cd "$root"
}

# The viscous point a case reports: the cold start's where it converged,
# else the walk's. Rewrites each line of run_cases as name section E eta Re
# point alpha_inv CL_inv fmom_inv alpha_vis CL_vis fmom_vis status CL_walk
# fmom_walk, status "cold", "walk" or "none".
choose_viscous() {
  awk '{
    if ($11 != "-") status = "cold"
    else if ($14 != "-") { status = "walk"; $10 = $13; $11 = $14; $12 = $15 }
    else status = "none"
    print $1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, status, $14, $15
  }'
}

# The model's cH for each line, appended: at the inviscid and at the viscous
# lift coefficient ("-" where XFOIL gave none), and at Ca = 0.
add_model() {
  local lines
  lines=$(cat)
  paste -d' ' <(echo "$lines") <(
    awk '{ print $3, $4, ($8 == "-" ? 0 : $8); print $3, $4, ($11 == "-" ? 0 : $11); print $3, $4, 0 }' <<<"$lines" |
      "$model" | paste -d' ' - - -
  ) | awk '{ if ($8 == "-") $16 = "-"; if ($11 == "-") $17 = "-"; print }'
}

# CSV: every number as XFOIL or the model program wrote it; XFOIL's cH and
# the ratios computed here.
csv_header=case,section,E,eta_deg,Re,point,alpha_inv_deg,CL_inv,cH_model_inv,cH_xfoil_inv,ratio_inv,\
alpha_visc_deg,CL_visc,cH_model_visc,cH_xfoil_visc,ratio_visc,visc,CL_visc_walk,cH_xfoil_visc_walk,cH_model_Ca0
write_csv() {
  awk '
    function ch(fmom, E) { return fmom == "-" ? "" : sprintf("%.5f", fmom / (E * E)) }
    function ratio(m, x) { return (m == "" || x == "" || x == 0) ? "" : sprintf("%.3f", m / x) }
    function v(x) { return x == "-" ? "" : x }
    BEGIN { status["cold"] = "converged"; status["walk"] = "converged from -6 deg"; status["none"] = "not converged" }
    {
      point = $6 ~ /^a/ ? "alpha=" substr($6, 2) : "CL=" substr($6, 3)
      chi = ch($9, $3); chv = ch($12, $3)
      printf "%s,NACA %s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s,%s\n", $1, $2, $3, $4, $5, point,
        v($7), v($8), v($16), chi, ratio(v($16), chi),
        v($10), v($11), v($17), chv, ratio(v($17), chv), status[$13], v($14), ch($15, $3), $18
    }'
}

# The table for the page, from the CSV: German, rounded for reading.
write_markdown() {
  cat <<'EOF'
<!--
SPDX-FileCopyrightText: 2026 The Kestrova developers
SPDX-License-Identifier: GPL-3.0-or-later
-->

# Rudermomentbeiwert: Modell und XFOIL, alle Fälle

Geschrieben von `bash bench/accuracy.sh`; was die Zahlen bedeuten, steht in
[../accuracy.md](../accuracy.md), ungerundet stehen sie in
[hinge_moments.csv](hinge_moments.csv). cH ist das Rudermoment je
Spannweite über (ρ/2 · V² · tK²), positiv, wo die Luft ein nach unten
ausgeschlagenes Ruder zurückdrückt. „reibungsfrei“: XFOIL ohne Grenzschicht;
„viskos“: mit Grenzschicht bei der Reynoldszahl Re. Das Modell bekommt als Ca
den Auftriebsbeiwert CL, den XFOIL im selben Fall findet. ¹: viskos nur auf
dem Weg von −6° aus konvergiert. Die letzte Spalte zeigt XFOILs viskoses cH
auf diesem Weg, wo es konvergierte. Die Ein- und Ausgaben jedes Falls liegen
nach dem Lauf in `build-accuracy/runs/`, benannt wie
`0009_E25_d10_Re200k_a0` (NACA 0009, E = 0.25, η = 10°, Re = 200 000,
α = 0; `cl0.5`: CL = 0.5).

| Profil | E | η | Re | Punkt | CL reibungsfrei | cH Modell | cH XFOIL | Modell / XFOIL | CL viskos | cH Modell | cH XFOIL | Modell / XFOIL | cH XFOIL ab −6° |
|---|--:|--:|--:|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|
EOF
  awk -F, 'NR > 1 {
    point = $6 ~ /^alpha/ ? "α = " substr($6, 7) : "CL = " substr($6, 4)
    re = sprintf("%d %03d", $5 / 1000, $5 % 1000)
    inv = sprintf("%.3f | %.4f | %.4f | %.2f", $8, $9, $10, $9 / $10)
    if ($17 == "not converged") vis = "nicht konvergiert | – | – | –"
    else vis = sprintf("%.3f | %.4f | %.4f%s | %.2f", $13, $14, $15, $17 == "converged" ? "" : "¹", $14 / $15)
    printf "| %s | %s | %s° | %s | %s | %s | %s | %s |\n", $2, $3, $4, re, point, inv, vis,
      $19 == "" ? "–" : sprintf("%.4f", $19)
  }'
}

# The summary on the page, from the CSV: the ratio model / XFOIL viscous
# by section and deflection, the inviscid one by section, what did not
# converge, how far XFOIL's two starts part, and the model at Ca = 0.
write_summary() {
  awk -F, '
    function range(lo, hi) { return lo == "" ? "–" : sprintf("%.2f–%.2f", lo, hi) }
    function lower(a, k, x) { if (!(k in a) || x < a[k]) a[k] = x }
    function upper(a, k, x) { if (!(k in a) || x > a[k]) a[k] = x }
    function abs(x) { return x < 0 ? -x : x }
    NR == 1 { next }
    {
      if (!($2 in cases)) order[++sections] = $2
      cases[$2]++; all++
      lower(inv_lo, $2, $11); upper(inv_hi, $2, $11)
      if ($17 == "not converged") { failed[$2]++; failures = failures (failures == "" ? "" : ", ") "`" $1 "`"; nfailed++ }
      else {
        lower(lo, $2 " " $4, $16); upper(hi, $2 " " $4, $16)
        lower(lowest, "all", $16)
        if ($4 >= 20) lower(lowest, "20", $16)
        if ($17 == "converged from -6 deg") walked++; else cold++
      }
      if ($17 == "converged" && $19 != "") {
        both++; d = abs($19 - $15) / $15
        if (d > 0.01) over1++
        if (d > 0.05) over5++
        if (d > spread) { spread = d; widest = $1 }
      }
      if ($6 == "alpha=0" && $2 ~ /NACA 00/) { lower(ca0, "lo", $20 / $10); upper(ca0, "hi", $20 / $10) }
    }
    END {
      print "| Profil | η = 5° | 10° | 15° | 20° | 25° | reibungsfrei, alle η | viskos nicht konvergiert |"
      print "|---|:-:|:-:|:-:|:-:|:-:|:-:|:-:|"
      for (i = 1; i <= sections; i++) {
        s = order[i]
        printf "| %s |", s
        for (eta = 5; eta <= 25; eta += 5) printf " %s |", range(lo[s " " eta], hi[s " " eta])
        printf " %s | %d von %d |\n", range(inv_lo[s], inv_hi[s]), failed[s], cases[s]
      }
      print ""
      printf "- %d Fälle. Viskos konvergierten %d kalt gestartet, %d erst auf dem Weg von −6° aus, ", all, cold, walked
      printf "%d nicht: %s.\n", nfailed, failures
      printf "- Modell / XFOIL viskos: über alle Fälle mindestens %.2f, bei η ≥ 20° mindestens %.2f.\n", lowest["all"], lowest["20"]
      printf "- In %d Fällen konvergierten beide Starts; ihre cH weichen in %d um mehr als 1 %% voneinander ab, ", both, over1
      printf "in %d um mehr als 5 %%, höchstens um %.0f %% (`%s`).\n", over5, 100 * spread, widest
      printf "- Mit Ca = 0 statt des Auftriebsbeiwerts des Falls gäbe das Modell bei α = 0 auf den symmetrischen "
      printf "Profilen nur das %.2f- bis %.2f-Fache von XFOILs reibungsfreiem cH.\n", ca0["lo"], ca0["hi"]
    }'
}

# Puts standard input into file $1 between its two lines marking the
# summary.
replace_summary() {
  local summary
  summary=$(cat)
  awk -v summary="$summary" '
    /<!-- summary end -->/ { inside = 0 }
    !inside { print }
    /<!-- summary begin/ { print summary; inside = 1 }
  ' "$1" >"$1.new"
  mv "$1.new" "$1"
}

# The figures' data from the CSV, one block per section: flap chord ratio
# (at 10 degrees) or deflection (at E = 0.25), both at angle of attack 0
# and the base Reynolds number; the ratio model / XFOIL viscous and
# inviscid, NaN where the viscous point did not converge.
figure_data() {
  local x=$1 s
  for s in "${sections[@]}"; do
    awk -F, -v s="NACA $s" -v x="$x" -v re="$base_re" '
      $2 == s && $6 == "alpha=0" && $5 == re && ((x == "E" && $4 == 10) || (x == "eta" && $3 == 0.25)) {
        print (x == "E" ? $3 : $4), ($16 == "" ? "NaN" : $16), $11
      }' "$out/hinge_moments.csv"
    printf '\n\n'
  done
}

if [[ ${1:-} == --check ]]; then
  model=$(realpath "$2") fpe=$(realpath "$3")
  committed=$(grep "^$check_case," "$root/docs/accuracy/hinge_moments.csv")
  runs=$(mktemp -d)
  echo "XFOIL's input and output in $runs, removed if the case agrees"
  now=$(cases | grep "^$check_case " | run_cases | choose_viscous | add_model | write_csv)
  echo "committed: $committed"
  echo "now:       $now"
  # The model's columns are the core's own value, to the digit, for the
  # committed lift coefficients.
  IFS=, read -r -a row <<<"$committed"
  model_now=$(printf '%s %s %s\n' "${row[2]}" "${row[3]}" "${row[7]}" "${row[2]}" "${row[3]}" "${row[12]}" \
    "${row[2]}" "${row[3]}" 0 | "$model" | paste -sd' ')
  [[ $model_now == "${row[8]} ${row[13]} ${row[19]}" ]] ||
    { echo "the model program gives $model_now, the table ${row[8]} ${row[13]} ${row[19]}" >&2; exit 1; }
  # XFOIL's lift and hinge-moment coefficients within 1 % of the committed ones.
  awk -F, -v now="$now" '
    function abs(x) { return x < 0 ? -x : x }
    BEGIN { split(now, n, ",") }
    {
      split("CL_inv 8 cH_xfoil_inv 10 CL_visc 13 cH_xfoil_visc 15", c, " ")
      for (k = 1; k <= 8; k += 2) {
        i = c[k + 1]
        if (n[i] == "" || abs(n[i] - $i) > 0.01 * abs($i)) { print c[k] ": " $i " committed, " n[i] " now"; bad = 1 }
      }
      exit bad
    }' <<<"$committed"
  rm -r "$runs"
  echo "$check_case agrees with the committed table."
  exit 0
fi

bash scripts/deps.sh test
cmake --preset dev >/dev/null
cmake --build --preset dev --target kestrova_accuracy_model kestrova_xfoil_fpe >/dev/null
model=$root/build-dev/bench/kestrova_accuracy_model
fpe=$root/build-dev/bench/libkestrova_xfoil_fpe.so
runs=$root/build-accuracy/runs
rm -rf "$runs"
out=$root/docs/accuracy
mkdir -p "$out"
{
  echo "$csv_header"
  cases | run_cases | choose_viscous | add_model | write_csv
} >"$out/hinge_moments.csv"
write_markdown <"$out/hinge_moments.csv" >"$out/hinge_moments.md"
for x in E eta; do figure_data "$x" >"$runs/figure_$x.dat"; done
gnuplot -e "runs='$runs'; out='$out'; sections='${sections[*]}'" bench/accuracy.gp
write_summary <"$out/hinge_moments.csv" | replace_summary docs/accuracy.md
echo "$(($(wc -l <"$out/hinge_moments.csv") - 1)) cases; XFOIL's input and output in $runs"
