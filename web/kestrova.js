// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's side of the window: each change of a field runs one
// recalculation in the core and shows both results, or the error box.
// Everything of the window itself (places, texts, help) is in the page's
// markup, written at build time from the desktop window's description.
"use strict";

(() => {
  const fields = Array.from(document.querySelectorAll("input[data-field]"));
  const hinge = document.getElementById("Lab_MR");
  const servo = document.getElementById("Lab_SR");
  const box = document.getElementById("fault");
  const boxCaption = document.getElementById("fault-caption");
  const boxText = document.getElementById("fault-text");
  let core = null;
  let faulted = null; // the field whose change the open box reports

  // The error box's caption: the title of the page's file, as the desktop
  // takes it from the program's ("kestrova.html" gives "kestrova").
  function pageTitle() {
    let path = location.pathname;
    try {
      path = decodeURIComponent(path);
    } catch {
      // a path that is not valid percent-encoding stands as it is
    }
    const bytes = core.lengthBytesUTF8(path);
    const at = core._malloc(bytes + 1);
    core.stringToUTF8(path, at, bytes + 1);
    const title = core.UTF8ToString(core._kestrova_app_title(at));
    core._free(at);
    return title;
  }

  // Hands the core a field's text as it stands.
  function send(field) {
    const text = field.value;
    const bytes = core.lengthBytesUTF8(text);
    const at = core._kestrova_field_text(Number(field.dataset.field), bytes);
    core.stringToUTF8(text, at, bytes + 1);
  }

  function rechnen(field) {
    send(field);
    if (core._kestrova_recalc()) {
      hinge.textContent = core.UTF8ToString(core._kestrova_hinge_text());
      servo.textContent = core.UTF8ToString(core._kestrova_servo_text());
      hinge.title = core.UTF8ToString(core._kestrova_hinge_tip());
      servo.title = core.UTF8ToString(core._kestrova_servo_tip());
      return;
    }
    // The labels keep what they showed; the box tells what went wrong.
    faulted = field;
    boxText.textContent = core.UTF8ToString(core._kestrova_fault_text());
    box.showModal();
  }

  // A pasted or dropped text keeps its first line, as in a single-line field
  // of the desktop: a cell copied from a spreadsheet ends in a line break,
  // which the browser would turn into a space ("7.5 " reads as 75).
  function insertFirstLine(event, text) {
    const line = text.split(/[\r\n]/, 1)[0];
    if (line === text) return; // one line: the browser's own way
    event.preventDefault();
    document.execCommand("insertText", false, line);
  }

  box.addEventListener("close", () => {
    if (faulted) faulted.focus();
    faulted = null;
  });

  for (const field of fields) {
    field.addEventListener("input", () => rechnen(field));
    field.addEventListener("paste", (event) => insertFirstLine(event, event.clipboardData?.getData("text/plain") ?? ""));
    field.addEventListener("beforeinput", (event) => {
      if (event.inputType === "insertFromDrop" && event.data) insertFirstLine(event, event.data);
    });
  }

  // The speed first, its text selected, so that typing replaces it.
  fields[0].focus();
  fields[0].select();

  // The core loads while the page shows its stored results; the fields take
  // input once it is there.
  function start() {
    KestrovaCore().then((loaded) => {
      core = loaded;
      boxCaption.textContent = pageTitle();
      for (const field of fields) {
        send(field);
        field.readOnly = false;
      }
      performance.mark("kestrova-ready");
    });
  }
  if (typeof KestrovaCore === "function") start();
  else document.getElementById("core").addEventListener("load", start, { once: true });

  // Installed as an app, the page works without a network: a service worker
  // keeps its few files. Opened from disk it needs none.
  if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
    navigator.serviceWorker.register("sw.js").catch(() => {});
  }
})();
