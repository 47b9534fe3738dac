# SPDX-FileCopyrightText: 2026 The Kestrova developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The two figures of the comparison with XFOIL, from the data accuracy.sh
# writes: the model's hinge-moment coefficient over XFOIL's, one line per
# section, against the flap chord ratio and against the deflection.
#   gnuplot -e "runs='…'; out='…'; sections='0006 0009 …'" bench/accuracy.gp

set terminal pngcairo size 880,540 font "Liberation Sans,14" linewidth 1.5
set datafile missing "NaN"
set key outside right center spacing 1.3 samplen 2.5
set grid lc rgb "#dddddd"
set yrange [0.6:1.8]
set ytics 0.2
set format y "%.1f"
set ylabel "cH Modell / cH XFOIL"
set arrow from graph 0, first 1 to graph 1, first 1 nohead lc rgb "#555555" lw 1
set label "durchgezogen: XFOIL viskos, Re = 200 000\ngestrichelt: XFOIL reibungsfrei" \
  at graph 0.02, graph 0.96 left font ",12"
# Okabe and Ito's colours, told apart also by the colour-blind.
colours = "#0072B2 #E69F00 #009E73 #CC79A7 #D55E00"

ratios = 'plot for [i = 1:words(sections)] data index i - 1 using 1:2 with linespoints \
            lc rgb word(colours, i) pt 7 ps 1.2 title "NACA " . word(sections, i), \
          for [i = 1:words(sections)] data index i - 1 using 1:3 with lines lc rgb word(colours, i) dt 2 notitle'

set output out . "/ratio_vs_chord_ratio.png"
set title "Rudermoment: Modell / XFOIL bei η = 10°, α = 0"
set xlabel "Rudertiefe / Profiltiefe E"
set xrange [0.12:0.48]
set xtics 0.15, 0.1, 0.45
data = runs . "/figure_E.dat"
@ratios

set output out . "/ratio_vs_deflection.png"
set title "Rudermoment: Modell / XFOIL bei E = 0.25, α = 0"
set xlabel "Ruderausschlag η [°]"
set xrange [3:27]
set xtics 5, 5, 25
data = runs . "/figure_eta.dat"
@ratios
