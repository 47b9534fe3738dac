// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kestrova {

// Names the application after its executable (see AppTitle), ties it to its
// desktop entry and gives its windows the application icon. Needs the
// application object.
void ApplyApplicationIdentity();

// Speaks the user's language (Speak in form/wording/catalogue.h): the first
// of the desktop's UI languages that Kestrova has, as Qt reads them from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order; German where it has
// none of them, and for the C or POSIX locale. Needs no application object.
void SpeakTheUsersLanguage();

// Gives Qt's own texts (the fields' context menu, the buttons of a box) in
// the language spoken, as every other text of the window is: Qt's own
// translation of them, which English needs none of. Without that
// translation installed, they stay English. Needs the application object.
void UseQtTextsInTheLanguageSpoken();

// When the session asks the program to end (SIGTERM, SIGINT, SIGHUP), closes
// every window as its close box would, an open error box included, so that
// the program ends through its event loop with exit code 0. Call once, after
// the application object exists, from the event loop's thread.
void CloseWindowsOnTerminationSignals();

// The program: prepares the floating-point environment, speaks the user's
// language, starts the application with its own name only (no command line
// is read), shows the main window and runs the event loop until it closes.
// Returns 0. Without a display to show the window on, it writes kNoDisplay
// in the language spoken and a line break to standard error and ends the
// process with exit code 1.
int RunKestrova();
extern const char kNoDisplay[];

}  // namespace kestrova
