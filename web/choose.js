// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The folder's address: opens the page in the language the user chose by
// the link on a page, else in the first of the browser's languages that
// Kestrova has (its primary subtag, as LanguageFor in form/ takes it), else
// in the first, German; with the setup the address carries. Only the name
// of a page the build made is ever put into the address. (names.key and
// page.key are filled in when the page is built.)
"use strict";
(() => {
  const pages = new Map(page.pages);
  let chosen = null;
  try {
    chosen = localStorage.getItem(names.chosen);
  } catch {
    // a browser that keeps nothing: its languages choose
  }
  const tag = [chosen, ...navigator.languages].map((name) => String(name).split("-")[0].toLowerCase())
    .find((each) => pages.has(each)) ?? page.pages[0][0];
  location.replace(pages.get(tag) + location.search + location.hash);
})();
