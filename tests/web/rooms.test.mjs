// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text a label or a note of the window shows in another language than
// German fits the room of its row (form.json's rooms: up to what stands next
// in its line, or the drawing's edge; a note, its place), as Chromium draws
// it in the page's font at device scale 1 and 2: at start, and after each
// of form/'s examples that shows a note. Where German itself overruns a
// room, as no German text does today, the text may be as wide as German's.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { coreReady, enterOver, languages, names, openPage, pageUrlOf, speaking, testBrowser } from "./harness.mjs";

const [german, ...others] = languages;
const browser = testBrowser();

// The edits of each example that shows a note: form/'s notes, and the lines
// a note says of what to type; each on a fresh window.
const kStates = [
  ["at start", []],
  ...german.form.noteExamples.map((example) => [
    `${example.field} "${example.text}"${example.length ? " on to a megabyte" : ""}`,
    [[example.field, example.text.padEnd(example.length, example.text.at(-1)), example.length > 0]],
  ]),
  ...german.form.helpExamples.filter(({ where }) => where === "text").map(({ what, edits }) => [what, edits]),
];

// A page of that language at a desktop's size, at that device scale.
async function pageAt(language, deviceScaleFactor) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 640 }, deviceScaleFactor, ...speaking(language) });
  context.setDefaultTimeout(5000);
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  return openPage(context, pageUrlOf(language));
}

// The width each label and note shown now takes for its text, in the
// window's own pixels, by row; once a note that stands after another row
// has its place.
async function widths(page, rows) {
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  return page.evaluate(({ rows, window, text }) => {
    const unit = document.querySelector(`.${window}`).getBoundingClientRect().width / rows.clientWidth;
    const shown = {};
    for (const name of rows.names) {
      const row = document.getElementById(name);
      const drawn = row?.querySelector(`.${text}`) ?? row;
      if (drawn?.checkVisibility() && drawn.textContent !== "") shown[name] = drawn.getBoundingClientRect().width / unit;
    }
    return shown;
  }, { rows, window: names.window, text: names.text });
}

// The page opened afresh (its address without the texts it keeps), with
// the edits typed or pasted.
async function after(page, language, edits) {
  await page.goto(pageUrlOf(language));
  await coreReady(page);
  for (const [field, text, pasted] of edits) await enterOver(page, field, text, { pasted });
}

for (const language of others) {
  const { form } = language;
  const rooms = Object.fromEntries(form.rows.filter(({ kind }) => kind === "label" || kind === "note")
    .map(({ name, room }) => [name, room]));
  const rows = { names: Object.keys(rooms), clientWidth: form.size[0] };
  describe(`every text in ${form.language} fits its row's room`, () => {
    for (const deviceScaleFactor of [1, 2]) {
      test(`at device scale ${deviceScaleFactor}`, async () => {
        const page = await pageAt(language, deviceScaleFactor);
        let inGerman = null; // opened only where a text needs it
        for (const [what, edits] of kStates) {
          await after(page, language, edits);
          for (const [row, width] of Object.entries(await widths(page, rows))) {
            if (width <= rooms[row]) continue;
            inGerman ??= await pageAt(german, deviceScaleFactor);
            await after(inGerman, german, edits);
            const germanWidth = (await widths(inGerman, rows))[row] ?? 0;
            assert.ok(width <= Math.max(rooms[row], germanWidth),
                      `${what}: ${row} takes ${width.toFixed(1)} of its room of ${rooms[row]} (German: ${germanWidth.toFixed(1)})`);
          }
        }
        assert.deepEqual(page.problems, []);
        await page.context().close();
        await inGerman?.context().close();
      });
    }
  });
}
