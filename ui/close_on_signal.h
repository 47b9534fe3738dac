// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kestrova {

// When the session asks the program to end (SIGTERM, SIGINT, SIGHUP), closes
// every window as its close box would, an open error box included, so that
// the program ends through its event loop with exit code 0. Call once, after
// the application object exists, from the event loop's thread.
void CloseWindowsOnTerminationSignals();

}  // namespace kestrova
