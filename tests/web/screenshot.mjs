// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the page as a person sees it: on a desktop and on phones,
// upright, on its side, and typing with the keyboard open; with the notes
// on a decimal comma in Ca and a deflection the linkage cannot reach, on
// two misread texts, and on chords that give "Eingabefehler"; and on a
// phone with Ca's help, its rule of thumb, in sight above the results. And
// the page in English on a desktop and on a phone, as it opens and with
// the notes on a decimal comma and a deflection the linkage cannot reach.
//   node tests/web/screenshot.mjs OUTPUT-DIR
import { join } from "node:path";
import { coreReady, form, languages, launch, names, openPage, pageUrlOf, speaking } from "./harness.mjs";

const out = process.argv[2] ?? ".";
// The README's phone and the keyboard at device scale 2; the others at 1,
// which keeps the repository small.
const phone = (width, height, deviceScaleFactor = 1) => ({
  viewport: { width, height },
  deviceScaleFactor,
  isMobile: true,
  hasTouch: true,
});
// Once the page has drawn what the last step changed: where a note stands
// after another row, and on a phone what the page scrolled into sight.
const drawn = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
// Once the page stands still: the style sheets the script links are there,
// and the scroll position is the same three frames in a row (a phone's page
// scrolls the focused field clear of the results bar as the bar grows with
// a note).
const settled = (page) =>
  page.evaluate(() => new Promise((done) => {
    const sheets = () => [...document.querySelectorAll('link[rel="stylesheet"]')].every((link) => link.sheet);
    let last = NaN;
    let still = 0;
    const look = () => {
      still = scrollY === last ? still + 1 : 0;
      last = scrollY;
      if (still >= 3 && sheets()) done();
      else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  }));
// Typing in the last field, with the keyboard over the lower half of a
// 320×568 screen.
async function typingWithKeyboard(page) {
  await page.getByText(form.fields.at(-1).name, { exact: true }).tap();
  await page.keyboard.type("18");
  await page.setViewportSize({ width: 320, height: 284 });
  await drawn(page);
}
// The texts typed over fields, each as a person types; the focus then
// leaves the fields, so that no field's help hides a note.
const typing = (...edits) => async (page) => {
  await coreReady(page);
  // Each key once the page has answered the last and stands still, so that
  // where a phone's page scrolls to does not depend on how fast keys come.
  for (const [id, text] of edits) {
    await page.locator(`#${id}`).focus();
    await settled(page);
    await page.keyboard.press("Control+A");
    for (const key of text) {
      await page.keyboard.type(key);
      await settled(page);
    }
  }
  await page.evaluate(() => document.activeElement.blur());
  await settled(page);
};
// Ca entered by a tap on its name, once its help stands whole above the
// results.
async function caHelp(page) {
  await page.getByText(form.fields.find((f) => f.id === "TCa").name, { exact: true }).tap();
  await page.waitForFunction(({ help, results }) => {
    const bottom = document.getElementById(`TCa-${help}`).getBoundingClientRect().bottom;
    return bottom <= document.querySelector(`.${results}`).getBoundingClientRect().top;
  }, names);
}
const screens = [
  ["page.png", { viewport: { width: 820, height: 580 } }],
  ["page-phone.png", phone(390, 844, 2)],
  ["page-phone-320.png", phone(320, 568)],
  ["page-phone-412.png", phone(412, 915)],
  ["page-phone-landscape.png", phone(915, 412)],
  ["page-phone-keyboard.png", phone(320, 568, 2), typingWithKeyboard],
  ["page-ca-comma.png", { viewport: { width: 820, height: 580 } }, typing(["TCa", "0,5"])],
  ["page-deflection-30.png", { viewport: { width: 820, height: 580 } }, typing(["Teta", "30"])],
  ["page-phone-notes.png", phone(390, 844, 2), typing(["TCa", "0,5"], ["Teta", "30"])],
  ["page-two-misreads.png", { viewport: { width: 820, height: 580 } }, typing(["TCa", "0,5"], ["TSH", "7.5 "])],
  ["page-input-error.png", { viewport: { width: 820, height: 580 } }, typing(["TTK", "200"])],
  ["page-phone-help.png", phone(390, 844, 2), caHelp],
  ["page-en.png", { viewport: { width: 820, height: 580 } }, null, "en"],
  ["page-en-notes.png", { viewport: { width: 820, height: 580 } }, typing(["TCa", "0,5"], ["Teta", "30"]), "en"],
  ["page-en-phone.png", phone(390, 844, 2), null, "en"],
  ["page-en-phone-notes.png", phone(390, 844, 2), typing(["TCa", "0,5"], ["Teta", "30"]), "en"],
];

const browser = await launch();
for (const [file, options, act, tag = languages[0].lang] of screens) {
  const language = languages.find(({ lang }) => lang === tag);
  const context = await browser.newContext({ ...options, ...speaking(language) });
  const page = await openPage(context, pageUrlOf(language));
  await act?.(page);
  await page.screenshot({ path: join(out, file) });
  console.log(join(out, file));
  await context.close();
}
await browser.close();
