// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Preloaded into Debian's XFOIL by accuracy.sh. Debian builds XFOIL with
// gfortran's -ffpe-trap=invalid,zero, and XFOIL divides by zero while it sets
// up the unit vorticity distributions of every airfoil, so it stops with
// SIGFPE before its first operating point. The start-up code gfortran writes
// switches the traps on through this one function of libgfortran; doing
// nothing here leaves them off and changes no arithmetic. XFOIL then reports
// on leaving that a division by zero was signalled, no invalid operation, and
// its results are the known ones (NACA 0012 at 5 degrees, inviscid: CL 0.60).

extern "C" void _gfortran_set_fpe(int) {}
