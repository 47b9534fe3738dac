// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's first script, carried in the page itself at the end of its
// markup, where every byte is one the first paint waits for. It makes the
// fields fields for numbers, opens a link's texts in them, selects the start
// field's text, and from the first moment on keeps what is done in the
// fields: each change, and each text pasted or dropped, which waits with
// its field read-only for the core to say what the field keeps of it. The
// page's script runs what was kept, in order, once it has the core. This
// one loads it once the first paint is on screen, so that on a slow link
// the drawing has the line to itself; opened from disk, with no line to
// share, at once. When the page's script or its core does not come, a line
// says so and the results are withdrawn: they are no longer the fields'.
// What both scripts do alike is here, once: the fields, loading a script,
// the address, and the text of a paste or a drop. (names.key and page.key
// are filled in when the page is built.)
"use strict";
(() => {
  const fields = [...document.querySelectorAll(`input[${names.field}]`)];
  // A link keeps this much of each text.
  const cut = (text) => [...text].slice(0, page.linkMaxLength).join("");
  const kept = [];

  // A script added to the page: it runs once it is there, or fails.
  const load = (src) =>
    new Promise((loaded, missing) => document.head.append(Object.assign(document.createElement("script"), {
      src,
      onload: loaded,
      onerror: missing,
    })));

  // The address carries the fields' texts (kestrova.html?TVm=25&TTF=200…),
  // so that a reload, a bookmark or a shortcut on a phone's home screen keeps
  // a model's setup; nothing else is kept anywhere but the language chosen
  // (below). It follows the fields at
  // most every 100 ms: a browser refuses a page that rewrites its address
  // hundreds of times in a few seconds, as a key held down would.
  let due = 0;
  let waiting = 0;
  const writeAddress = () => {
    waiting = 0;
    due = performance.now() + 100;
    const address = new URL(location.href);
    address.search = new URLSearchParams(fields.map((f) => [f.id, cut(f.value)]));
    history.replaceState(history.state, "", address);
  };
  const keepInAddress = () => (waiting ||= setTimeout(writeAddress, due - performance.now()));

  // A link to the page in another language takes the setup the address
  // carries along (as it is now), and keeps the language chosen, which the
  // folder's address opens from then on: that, and nothing else, the page
  // keeps.
  addEventListener("click", (e) => {
    const other = e.target.closest("nav a");
    if (!other) return;
    if (waiting) writeAddress();
    other.search = location.search;
    try {
      localStorage.setItem(names.chosen, other.lang);
    } catch {
      // a browser that keeps nothing: the folder's address goes by its languages
    }
  });

  // The text of a paste or a drop into a field, or null for other input.
  const pasted = (e) =>
    e.type == "paste"
      ? e.clipboardData?.getData("text/plain") ?? ""
      : e.inputType == "insertFromDrop" && e.data ? e.data : null;

  const boot = (self.kestrovaBoot = { fields, kept, keeping: true, load, keepInAddress, pasted });
  // Without the page's script or its core the fields' texts go on into the
  // address all the same, so that a reload with it keeps them.
  boot.fail = () => {
    boot.keeping = false;
    document.getElementById(names.coreFailed).hidden = false;
    document.querySelector(`.${names.results}`).classList.add(names.withoutCore);
    addEventListener("input", keepInAddress);
    keepInAddress();
  };
  const own = (e) => boot.keeping && fields.includes(e.target);
  addEventListener("input", (e) => own(e) && kept.push(["change", [[e.target, e.target.value]]]), true);
  const keepPasted = (e) => {
    const text = pasted(e);
    if (text === null || !own(e)) return;
    e.preventDefault();
    kept.push(["paste", e.target, text, e.target.selectionStart, e.target.selectionEnd]);
    e.target.readOnly = true;
  };
  addEventListener("paste", keepPasted, true);
  addEventListener("beforeinput", keepPasted, true);

  // No suggestions, corrections, capitals or spelling marks on a number;
  // Enter on a phone's keyboard leads to the next field. And each field's
  // length.
  for (const f of fields) {
    Object.assign(f, { autocomplete: "off", autocapitalize: "off", spellcheck: false, enterKeyHint: "next" });
    f.setAttribute("autocorrect", "off");
    f.maxLength = page.fieldMaxLength;
  }

  // Opened with a link, the fields start with its texts, taken as they are
  // and only ever as a field's text; names that are no field's are ignored.
  // They are one change.
  const link = new URLSearchParams(location.search);
  const linked = fields.filter((f) => link.has(f.id));
  for (const f of linked) f.value = cut(link.get(f.id));
  if (linked.length) kept.push(["link", linked.map((f) => [f, f.value])]);

  // The browser gives the start field the focus when it first draws the
  // page; its text is selected, so that typing replaces it.
  const start = document.querySelector("input[autofocus]");
  if (document.activeElement == start) start.select();
  else start.addEventListener("focus", () => start.select(), { once: true });

  let loading;
  const loadScript = () => (loading ||= load(page.script).catch(boot.fail));
  // The first paint is on screen when the browser reports the drawing as
  // the page's largest paint. Where it reports none (another browser, a
  // page not on screen, a drawing not shown as the largest), half a second
  // after the page has loaded will do.
  const drawing = document.querySelector(`.${names.drawing} img`);
  if (location.protocol == "file:" || !PerformanceObserver.supportedEntryTypes?.includes("largest-contentful-paint")) {
    loadScript();
  } else {
    new PerformanceObserver((list) => list.getEntries().some((e) => e.element == drawing) && loadScript()).observe({
      type: "largest-contentful-paint",
      buffered: true,
    });
    addEventListener("load", () => setTimeout(loadScript, 500));
  }
})();
