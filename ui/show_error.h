#pragma once

#include <QString>
#include <exception>

namespace kestrova {

// The text of the error box for a fault's message: a "." is appended when
// the message is not empty and its last character sorts after "." (code
// above 46); a message ending in ".", a space or another character at or
// below "." is left as it is.
//
// Examples:
//   "Gleitkommaüberlauf" -> "Gleitkommaüberlauf."
//   "Fertig."            -> "Fertig."
//   "Halt "              -> "Halt "
QString ErrorBoxText(const QString& message);

// Shows a fault that escaped a handler: ends any mouse grab, then shows a
// modal critical box with ErrorBoxText of the message, the application's
// title as caption and one OK button, and returns when the user closed it,
// with the focus back in the window that was active before.
void ShowError(const std::exception& fault);

}  // namespace kestrova
