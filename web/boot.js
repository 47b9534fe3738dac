// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's first script, carried in the page itself at the end of its
// markup, where every byte is one the first look waits for. It makes the
// fields fields for numbers, opens a link's texts in them, selects the start
// field's text, and from the first moment on keeps what is done in the
// fields: each change, and each text pasted or dropped, which waits with
// its field read-only for the core to say what the field keeps of it. The
// page's script runs what was kept, in order, once it has the core. This
// one loads it once the first look is on screen, so that on a slow link
// the drawing has the line to itself; opened from disk, with no line to
// share, at once. When the page's script or its core does not come, a line
// says so and the results are withdrawn: they are no longer the fields'.
"use strict";
(() => {
  const fields = [...document.querySelectorAll("input[data-field]")];
  // A link keeps this much of each text: more than any number needs, and
  // little enough for every browser's address.
  const cut = (text) => [...text].slice(0, 1000).join("");
  const kept = [];
  const boot = (self.kestrovaBoot = { kept, cut, keeping: true });
  // Without the page's script or its core the fields' texts go on into the
  // address all the same, so that a reload with it keeps them. A browser
  // may refuse a page that rewrites its address too often, as a key held
  // down would (some say so with an error); the address then keeps the last
  // texts it took.
  const keepInAddress = () =>
    history.replaceState(null, "", "?" + new URLSearchParams(fields.map((f) => [f.id, cut(f.value)])));
  boot.fail = () => {
    boot.keeping = false;
    document.getElementById("core-failed").hidden = false;
    document.querySelector(".results").classList.add("without-core");
    addEventListener("input", keepInAddress);
    keepInAddress();
  };
  const own = (e) => boot.keeping && fields.includes(e.target);
  addEventListener("input", (e) => own(e) && kept.push(["change", [[e.target, e.target.value]]]), true);
  const paste = (e, text) => {
    if (!own(e)) return;
    e.preventDefault();
    kept.push(["paste", e.target, text, e.target.selectionStart, e.target.selectionEnd]);
    e.target.readOnly = true;
  };
  addEventListener("paste", (e) => paste(e, e.clipboardData?.getData("text/plain") ?? ""), true);
  addEventListener("beforeinput", (e) => e.inputType == "insertFromDrop" && e.data && paste(e, e.data), true);

  // No suggestions, corrections, capitals or spelling marks on a number;
  // Enter on a phone's keyboard leads to the next field. And each field's
  // length.
  const me = document.currentScript;
  for (const f of fields) {
    Object.assign(f, { autocomplete: "off", autocapitalize: "off", spellcheck: false, enterKeyHint: "next" });
    f.setAttribute("autocorrect", "off");
    f.maxLength = me.dataset.fieldLength;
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

  let loading = false;
  const load = () => {
    if (loading) return;
    loading = true;
    const script = document.createElement("script");
    script.src = me.dataset.script;
    script.onerror = boot.fail;
    document.head.append(script);
  };
  // The first look is on screen when the browser reports the drawing as the
  // page's largest paint. Where it reports none (another browser, a page
  // not on screen, a drawing not shown as the largest), half a second after
  // the page has loaded will do.
  const drawing = document.querySelector(".drawing img");
  if (location.protocol == "file:" || !PerformanceObserver.supportedEntryTypes?.includes("largest-contentful-paint")) {
    load();
  } else {
    new PerformanceObserver((list) => list.getEntries().some((e) => e.element == drawing) && load()).observe({
      type: "largest-contentful-paint",
      buffered: true,
    });
    addEventListener("load", () => setTimeout(load, 500));
  }
})();
