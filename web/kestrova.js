// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's side of the window: it hands each change of a field, each
// field entered and each pasted text to the window's session in the core,
// and draws what comes back: the rows that changed, and the error box and
// the field the focus goes back to. Everything of the window itself
// (places, texts, help, which field starts with the focus) is in the page's
// markup, written at build time from the same session; what the window
// opens with beyond it (the rows' tips) comes from the session once the
// core is there. The page's first script (boot.js, in the page) loads this
// one once the first paint is on screen, and keeps what is done in the
// fields until this one has the core; it also holds what both do alike.
// (names.key and page.key are filled in when the page is built.)
"use strict";

(() => {
  // The core loads first, while the page shows its stored results and takes
  // input; what was typed meanwhile runs as soon as it is there. If that
  // takes a while, a line says so. Its WebAssembly downloads beside its
  // script and compiles while it does. A page opened from disk may not fetch
  // the file beside it: it takes the WebAssembly from a script of its own.
  const boot = self.kestrovaBoot;
  const loading = document.getElementById(names.loading);
  const slow = setTimeout(() => {
    loading.hidden = false;
  }, 300);
  const fromDisk = location.protocol === "file:";
  if (!fromDisk) {
    const module = document.createElement("link");
    Object.assign(module, { rel: "preload", as: "fetch", href: page.coreModule, crossOrigin: "anonymous" });
    document.head.append(module);
  }
  const coreOptions = fromDisk
    ? boot.load(page.coreFromDisk).then(() => ({
        wasmBinary: Uint8Array.from(atob(self.KestrovaCoreWasm), (c) => c.charCodeAt(0)),
      }))
    : Promise.resolve({});
  const coreLoaded = Promise.all([coreOptions, boot.load(page.core)]).then(([options]) => KestrovaCore(options));

  // What the first paint does not need comes with this script, after it:
  // what installing the page as an app reads, in its language (the page's
  // <html lang>, which its core speaks too), and the style sheets of the
  // error box and of the notes, which the build names; a request made
  // before the drawing is on screen would share the line with it. (The
  // browser asks for the page's icon when the page has loaded, whatever the
  // page does.) And the markup only this script shows, rendered with the
  // rest when the page was built: the error box, the notes, and what stands
  // in sight under each field.
  const lang = document.documentElement.lang;
  for (const link of [...page.links, { rel: "manifest", href: page.manifests[lang] }]) {
    document.head.append(Object.assign(document.createElement("link"), link));
  }
  for (const [where, how, markup] of page.later) document.querySelector(where).insertAdjacentHTML(how, markup);
  const fields = boot.fields;
  const windowOf = document.querySelector(`.${names.window}`);
  const bar = document.querySelector(`.${names.results}`);
  // Every row of the window by its place in the table, as the core counts
  // them: its element, where its text stands (a note's in brief), where its
  // tip is heard (a note's in full, politely), a field's help, and what
  // stands in sight under it where there is no hover. Its tip is its
  // tooltip too. What stands in sight under a field, and its help, describe
  // it too; the help's name is given here, so that the first paint's
  // markup carries none.
  const rows = page.rows.map((name) => {
    const element = document.getElementById(name);
    const inSight = document.querySelector(`[${names.inSightOf}="${name}"]`);
    const help = element?.closest(`.${names.entry}`)?.querySelector(`.${names.help}`);
    if (help) help.id = `${name}-${names.help}`;
    for (const part of [inSight, help]) {
      if (part?.id) element.setAttribute("aria-describedby", `${element.getAttribute("aria-describedby")} ${part.id}`);
    }
    return { element, text: element?.querySelector(`.${names.text}`) ?? element, heard: element?.querySelector(`.${names.tip}`), help, inSight };
  });
  const box = document.getElementById(names.box);
  const boxCaption = document.getElementById(names.boxCaption);
  const boxText = document.getElementById(names.boxText);
  const entryOf = (field) => field.closest(`.${names.entry}`);
  let core = null;
  const boxes = []; // the faults still to show, in order, each [text, field]
  let returnTo = null; // the field that has the focus back when the box closes
  let selection = []; // and what was selected in it, or where its caret was
  const index = (field) => fields.indexOf(field); // in tab order, as the core counts them

  // Calls the core with a text, in the core's memory while the call lasts,
  // and gives what it answers.
  function withText(text, call) {
    const utf8 = core.allocateUTF8(text);
    try {
      return call(utf8);
    } finally {
      core._free(utf8);
    }
  }

  // A part of the core's answer: one it does not have is an error, not a
  // label left blank.
  function part(answer, name) {
    if (!(name in answer)) throw new Error(`the core's answer has no ${name}`);
    return answer[name];
  }

  // The error box's caption: the title of the page's file, as the desktop
  // takes it from the program's ("kestrova.html" gives "kestrova").
  function pageTitle() {
    let path = location.pathname;
    try {
      path = decodeURIComponent(path);
    } catch {
      // a path that is not valid percent-encoding stands as it is
    }
    return core.UTF8ToString(withText(path, core._kestrova_app_title));
  }

  // A text set only when it changes: a screen reader hears a live region
  // whenever it is written.
  const put = (element, text) => {
    if (element.textContent !== text) element.textContent = text;
  };

  // Draws the rows the core says changed. A row that is not shown says
  // nothing, and an element that says nothing takes no room, while its live
  // region stays there to be heard when it speaks again.
  function show(updates) {
    for (const { row, shown, text, tip, help, inSight, after } of updates) {
      const parts = rows[row];
      if (text !== undefined) put(parts.text, text);
      if (tip !== undefined) {
        if (parts.element.title !== tip) parts.element.title = tip;
        if (parts.heard) put(parts.heard, tip);
      }
      if (help !== undefined) put(parts.help, help);
      // A label has nothing in sight under it, and no place for it.
      if (inSight !== undefined && parts.inSight) put(parts.inSight, inSight);
      if (after !== undefined && shown) placeSoon(row, after);
    }
  }

  // A row that stands after another is placed once a frame, before it is
  // drawn, where the core says, from where that row's text now ends in the
  // window's own units: the width costs a layout. A phone lays it out under
  // that row.
  const toPlace = new Map(); // row -> the row it stands after
  let placing = 0;
  function placeSoon(row, after) {
    toPlace.set(row, after);
    placing ||= requestAnimationFrame(place);
  }
  function place() {
    placing = 0;
    const unit = windowOf.clientWidth / page.clientWidth;
    for (const [row, after] of toPlace) {
      const { element } = rows[row];
      if (getComputedStyle(element).position !== "absolute") continue;
      const stands = rows[after].element;
      const right = Math.ceil((stands.offsetLeft + stands.offsetWidth) / unit);
      const [left, room] = JSON.parse(core.UTF8ToString(core._kestrova_place(row, right)));
      element.style.setProperty("--l", left);
      element.style.setProperty("--w", room);
    }
    toPlace.clear();
  }

  // One change: the new texts, as [field, text] pairs (a field's one text,
  // or the texts of a link), and one run on them; the rows it changed are
  // drawn, the notes on the texts also with a box. The results keep what
  // they showed when it went wrong; the box tells what, one box for each
  // change that went wrong, and the field that has the focus once it is
  // closed.
  function rechnen(change) {
    for (const [field, text] of change) withText(text, (utf8) => core._kestrova_set_text(index(field), utf8));
    const answer = JSON.parse(core.UTF8ToString(core._kestrova_change()));
    show(part(answer, "rows"));
    if (!answer.box) return;
    boxes.push([answer.box.text, fields[answer.box.focusAfter]]);
    if (!box.open) nextBox();
  }

  function nextBox() {
    [boxText.textContent, returnTo] = boxes.shift();
    selection = [returnTo.selectionStart, returnTo.selectionEnd];
    box.showModal();
  }

  // OK (clicked, or Enter or Space) or Escape: the box closes, the field has
  // the focus back with what was selected in it, and the next box, if any,
  // opens, all before the next key is handled. Keys typed meanwhile come
  // before the box's close event, which would take the focus back from
  // wherever they had moved it. Chromium gives the focus back itself, but
  // with the selection astray: Ctrl+A would select nothing, and typing
  // would go on at its end.
  function answered(event) {
    event.preventDefault();
    box.close();
    returnTo.focus();
    returnTo.setSelectionRange(...selection);
    if (boxes.length > 0) nextBox();
  }
  box.querySelector("form").addEventListener("submit", answered);
  box.addEventListener("cancel", answered);

  // A press on the box anywhere but on OK, its backdrop included, leaves the
  // focus on OK, so that Enter and Space still answer it.
  box.addEventListener("mousedown", (event) => {
    if (!event.target.closest("button")) event.preventDefault();
  });

  // A pasted or dropped text keeps what the core says a field takes of it,
  // its first line, as in a single-line field of the desktop: a cell copied
  // from a spreadsheet ends in a line break, which the browser would turn
  // into a space ("7.5 " reads as 75). Null for a text of one line. The
  // core says so in sight when lines were left out.
  function keptLine(field, text) {
    const line = withText(text, (utf8) => core._kestrova_paste(index(field), utf8));
    return line ? core.UTF8ToString(line) : null;
  }

  // Puts a pasted line in place of the selection it was pasted over, cut to
  // the field's length as the browser cuts a paste, as one change.
  function insertLine(field, line, start, end) {
    const kept = line.slice(0, Math.max(field.maxLength - (field.value.length - (end - start)), 0));
    field.setRangeText(kept, start, end, "end");
    field.dispatchEvent(new InputEvent("input", { bubbles: true, inputType: "insertFromPaste", data: kept }));
  }

  // A text pasted or dropped: the first line of a text of several, the
  // browser's own way for one of one line.
  function paste(event, field, text) {
    const line = keptLine(field, text);
    if (line === null) return;
    event.preventDefault();
    insertLine(field, line, field.selectionStart, field.selectionEnd);
  }

  // On a phone the results stay on screen in a bar at the bottom; the field
  // being typed in, with its help, stays in sight above it, also when the
  // keyboard opens and leaves half the screen, and when a note under the
  // field or in the bar takes more lines. Where the screen has no room for
  // the field's whole line above the whole bar, the bar gives up what the
  // line needs of the room below its two results: the rest of its notes
  // scrolls in the bar. Each field's line and the bar say when their size
  // changes, which most keystrokes leave as it was.
  let sighting = 0;
  function keepInSight() {
    sighting = 0;
    const field = document.activeElement;
    const typing = fields.includes(field) && getComputedStyle(bar).position === "sticky";
    const most = typing ? barRoom(entryOf(field).getBoundingClientRect().height) : "";
    if (bar.style.maxHeight !== most) bar.style.maxHeight = most;
    if (!typing) return;
    const bottom = bar.getBoundingClientRect().top;
    const line = entryOf(field).getBoundingClientRect();
    const own = field.getBoundingClientRect();
    const help = entryOf(field).querySelector(`.${names.help}`).getBoundingClientRect();
    // All of the line if it fits, else the field with its help right under
    // it, else the field itself.
    const [top, end] = line.height <= bottom ? [line.top, line.bottom]
      : help.bottom - own.top <= bottom ? [own.top, help.bottom] : [own.top, own.bottom];
    if (end > bottom) scrollBy(0, end - bottom);
    else if (top < 0) scrollBy(0, top);
  }

  // The most the bar may take under a line of that height: all of it if it
  // fits, else the room left, but never less than its results.
  function barRoom(line) {
    const room = Math.floor(document.documentElement.clientHeight - line);
    if (bar.scrollHeight + bar.clientTop <= room) return "";
    const ends = [...bar.querySelectorAll(`[${names.resultOf}]`)].map((label) => label.offsetTop + label.offsetHeight);
    return `${Math.max(room, bar.clientTop + Math.max(...ends))}px`;
  }
  const inSightSoon = () => (sighting ||= requestAnimationFrame(keepInSight));
  addEventListener("resize", inSightSoon);
  window.visualViewport?.addEventListener("resize", inSightSoon);
  const resized = new ResizeObserver(inSightSoon);
  for (const observed of [bar, ...fields.map(entryOf)]) resized.observe(observed);

  // What a field hands to the core, once it is there.
  function listen() {
    for (const field of fields) {
      field.addEventListener("input", () => {
        rechnen([[field, field.value]]);
        boot.keepInAddress();
      });
      field.addEventListener("focus", () => core._kestrova_enter(index(field)));
      const pasted = (event) => {
        const text = boot.pasted(event);
        if (text !== null) paste(event, field, text);
      };
      field.addEventListener("paste", pasted);
      field.addEventListener("beforeinput", pasted);
    }
  }

  // What was done before the core was there, in order, as if it had been:
  // a link's texts, changes typed, texts pasted. The address follows what
  // was typed.
  function runKept() {
    boot.keeping = false;
    const kept = boot.kept.splice(0);
    for (const [what, ...done] of kept) {
      if (what !== "paste") {
        rechnen(done[0]);
        continue;
      }
      const [field, text, start, end] = done;
      field.readOnly = false;
      insertLine(field, keptLine(field, text) ?? text, start, end);
    }
    if (kept.some(([what]) => what === "change")) boot.keepInAddress();
  }

  for (const field of fields) field.addEventListener("focus", inSightSoon);

  // A tap on a field's name or marker enters the field with its text
  // selected, as the keyboard does, so that typing replaces it. The field
  // that had the focus keeps it until then: its help, closing under the
  // thumb, would move the name away before the tap is over.
  for (const label of document.querySelectorAll(`label.${names.name}, label.${names.marker}`)) {
    label.addEventListener("mousedown", (event) => event.preventDefault());
    label.addEventListener("click", (event) => {
      event.preventDefault();
      label.control.focus();
      label.control.select();
    });
  }

  // When the core does not come (a file missing from the host, or one it
  // changed on the way), a line says so and what to do; the results are
  // withdrawn, since they are no longer those of the fields. What is typed
  // goes on into the address (the first script sees to that), so that a
  // reload with it keeps it.
  function coreFailed() {
    clearTimeout(slow);
    loading.hidden = true;
    boot.fail();
    boot.kept.length = 0;
    for (const field of fields) field.readOnly = false; // a paste waiting for the core waits no longer
  }

  coreLoaded.then((loaded) => {
    core = loaded;
    // The page's language, once, before the session opens in it.
    withText(lang, core._kestrova_speak);
    boxCaption.textContent = pageTitle();
    show(part(JSON.parse(core.UTF8ToString(core._kestrova_opening())), "rows"));
    if (fields.includes(document.activeElement)) core._kestrova_enter(index(document.activeElement));
    listen();
    runKept();
    clearTimeout(slow);
    loading.hidden = true;
    performance.mark(names.ready);
  }, coreFailed);

  // Installed as an app, the page works without a network: a service worker
  // keeps its few files. Opened from disk it needs none. When the worker has
  // kept a new version in the background, a line says so, once; the page
  // goes on as it is, and the next one opened is the new version.
  if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
    navigator.serviceWorker
      .register("sw.js")
      .then((registration) => {
        registration.addEventListener("updatefound", () => {
          const worker = registration.installing;
          if (!navigator.serviceWorker.controller) return; // the first version, not a new one
          worker.addEventListener("statechange", () => {
            if (worker.state === "installed") document.getElementById(names.newVersion).hidden = false;
          });
        });
      })
      .catch(() => {});
  }
})();
