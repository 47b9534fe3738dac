#pragma once

namespace kestrova {

// Sets the floating-point environment the calculation is defined in: round
// to nearest and, on x86, the 64-bit mantissa of the extended format.
// Faults stay masked: every step checks its own result.
void PrepareFloatingPoint();

// Names the application after its executable (see AppTitle). Needs the
// application object.
void ApplyAppTitle();

// The program: prepares the floating-point environment, starts the
// application with its own name only (no command line is read), shows the
// main window and runs the event loop until it closes. Returns 0.
int RunKestrova();

}  // namespace kestrova
