// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Debian's Chromium as the page's tests and benchmarks start it, whatever
// drives it (Playwright, Lighthouse): no browser is downloaded.
export const chromiumPath = process.env.KESTROVA_CHROMIUM ?? "/usr/bin/chromium";

// As root (CI) Chromium needs --no-sandbox; the rest keeps it off a network
// it does not have.
export const chromiumFlags = [
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];
