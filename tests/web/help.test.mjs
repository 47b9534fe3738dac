// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What to type, and how far the answer holds: the examples every front
// end's tests look at (form.json's helpExamples), each typed or pasted into
// a fresh page as a person would. At a desktop's size: a note's text in
// sight, a row's tooltip, and a field's help in the strip under the window
// while it has the focus; on a phone, what stands in sight under a row. In
// every language: German says the examples' own lines, another language
// all that a session in it says there (examples_export.cpp).
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { enterOver, inLanguage, languages, names, openPage, pageUrlOf, speaking, testBrowser } from "./harness.mjs";

const browser = testBrowser();
const kDesktop = { viewport: { width: 1024, height: 640 } };
const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// The lines a row says where the example looks, each once in sight (null
// if nothing of it is seen there), or in its tooltip.
function saidBy(page, { row, where }) {
  if (where === "tip") return page.locator(`#${row}`).getAttribute("title");
  const place = {
    text: `#${row} .${names.text}, #${row}:not(:has(.${names.text}))`,
    help: `#${row}-${names.help}`,
    inSight: `[${names.inSightOf}="${row}"]`,
  }[where];
  return page.locator(place).evaluate((shown, noteOf) => {
    // A note's text is cut where its room ends: whole, or not seen.
    const room = shown.closest(`.${noteOf}`);
    const whole = !room || shown.offsetWidth <= room.clientWidth;
    return shown.checkVisibility() && whole ? shown.innerText : null;
  }, names.note);
}

const layouts = [["at a desktop's size", kDesktop, ["text", "tip", "help"]], ["on a phone", kPhone, ["inSight"]]];
for (const language of languages) {
  for (const [layout, options, places] of layouts) {
    describe(`what the page says of what to type and how far the answer holds, ${layout}${inLanguage(language)}`, () => {
      for (const example of language.form.helpExamples.filter(({ where }) => places.includes(where))) {
        const { what, edits, row, where, line, says, said: all } = example;
        const saying = all === undefined ? `${says ? "says" : "does not say"} "${line}"` : "says what the session says";
        test(`${what}: ${row}'s ${where} ${saying}`, async () => {
          const context = await browser.newContext({ ...options, ...speaking(language) });
          context.setDefaultTimeout(5000);
          await context.grantPermissions(["clipboard-read", "clipboard-write"]);
          const page = await openPage(context, pageUrlOf(language));
          for (const [field, text, pasted] of edits) await enterOver(page, field, text, { pasted });
          // A field's help is in sight while the field has the focus; a note
          // that stands after another row has its place in the next frame.
          if (where === "help") await page.locator(`#${row}`).focus();
          await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
          const said = await saidBy(page, example);
          if (all === undefined) assert.equal((said ?? "").split("\n").includes(line), says, `${row}'s ${where}: ${said}`);
          else assert.equal(said || null, all || null, `${row}'s ${where}`);
          assert.deepEqual(page.problems, []);
          await context.close();
        });
      }
    });
  }
}
