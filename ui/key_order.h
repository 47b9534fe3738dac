// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kestrova {

// Makes every key typed into the application's windows reach the window that
// has the focus when the key before it has been handled, in the order typed,
// however fast the keys come: as on a desktop that keeps one queue of
// messages. The Enter typed right after the Delete that opens an error box
// closes the box; the Shift+Tab right after it moves on from the field the
// focus went back to.
//
// On an X server each key names the window that had the input focus when it
// was typed, and Qt hands it to the window it holds for focused when it
// reads the key, which lags behind: a key read before the box has the focus
// goes to the window the box blocks and is dropped, and a key read after the
// box has closed but before the window has the focus again goes to the box
// and is lost. So a key read while an earlier one has not been handled yet,
// or while the focus is in no window that takes keys, waits; once the key
// before it has been handled and a window that takes keys has the focus, it
// is sent to that window through the X server, one at a time. On other
// platforms (offscreen, Wayland) it does nothing. Needs the application
// object; a second call does nothing.
void KeepKeysInOrder();

}  // namespace kestrova
