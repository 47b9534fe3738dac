// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's notes on the texts: what a field's text was read as when it
// is not a number, and whether the servo linkage reaches the deflection.
// The examples are the ones every front end's tests type (form.json's
// noteExamples); in the window at a desktop's size, in every language, and
// on a phone.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import {
  answerBox,
  boxOf,
  descriptionOf,
  enterOver,
  form,
  inLanguage,
  languages,
  names,
  openPage,
  pageUrl,
  pageUrlOf,
  servoOf,
  speaking,
  testBrowser,
  typeOver,
} from "./harness.mjs";

const browser = testBrowser();
const kDesktop = { viewport: { width: 1024, height: 640 } };
const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// The window's notes, each a row of its own: the readings' (the first, and
// the further ones), and the linkage's.
const kPlaces = form.rows.filter((row) => row.kind === "note");
const [kReadings, kLinkage] = ["Lab_Gelesen", "Lab_Servoweg"].map((name) => kPlaces.find((row) => row.name === name));
const textOf = (example) => example.text.padEnd(example.length, example.text.at(-1));

async function openWith(options, language = languages[0]) {
  const context = await browser.newContext({ ...options, ...speaking(language) });
  context.setDefaultTimeout(5000);
  await context.grantPermissions(["clipboard-read", "clipboard-write"]);
  return { context, page: await openPage(context, pageUrlOf(language)) };
}

// Types the example over its field, answering each box as it comes, or
// pastes it if it is a megabyte long; how many boxes there were.
const enter = (page, example) => enterOver(page, example.field, textOf(example), { pasted: example.length > 0 });

// A note's place in the window: what it shows in brief, its tooltip, what a
// screen reader hears, and where it is, if it is seen at all.
function noteAt(page, { name }) {
  return page.locator(`#${name}`).evaluate((note, [brief, full]) => {
    const box = note.getBoundingClientRect();
    const window = note.closest(".window").getBoundingClientRect();
    return {
      brief: note.querySelector(`.${brief}`).textContent,
      title: note.title,
      heard: note.querySelector(`.${full}`).textContent,
      live: note.querySelector(`.${full}`).getAttribute("aria-live"),
      seen: box.width > 0 && box.height > 0,
      inWindow: box.left >= window.left && box.right <= window.right && box.bottom <= window.bottom,
      cut: note.querySelector(`.${brief}`).offsetWidth > note.clientWidth,
    };
  }, [names.text, names.tip]);
}

// Each field's own note, and what a screen reader hears with the field
// between its unit and its help.
const fieldNotes = (page, { fields } = form) =>
  Promise.all(fields.map(async ({ id, unit }) => {
    const note = page.locator(`#${id}-${names.inSight}`);
    const help = (await page.locator(`#${id}-${names.help}`).textContent()).trim();
    const heard = await descriptionOf(page.locator(`#${id}`));
    assert.ok(heard.startsWith(unit) && heard.endsWith(help), `${id}: ${heard}`);
    return [id, await note.textContent(), heard.slice(unit.length, -help.length).trim(), await note.getAttribute("aria-live")];
  }));

for (const language of languages) {
  const { form } = language;
  // The servo's turn, the last line of the servo result's tip where the
  // linkage reaches, as the examples say it: "Servo dreht dafür 26°".
  const turn = form.noteExamples.find((example) => example.servoLine).servoLine.split(/\d/)[0];
  describe(`the notes in the window at a desktop's size${inLanguage(language)}`, () => {
    test("while every text is a number nothing of them is seen", async () => {
      const { context, page } = await openWith(kDesktop, language);
      for (const place of kPlaces) assert.equal((await noteAt(page, place)).seen, false, place.name);
      await context.close();
    });

    for (const example of form.noteExamples) {
      const what = `${example.field} "${example.text}"${example.length ? " on to a megabyte" : ""}`;
      test(`${what}: ${example.on ? `"${example.brief}"` : "no note"}`, async () => {
        const { context, page } = await openWith(kDesktop, language);
        const boxes = await enter(page, example);
        for (const place of kPlaces) {
          const note = await noteAt(page, place);
          if (place.name !== example.on) {
            assert.equal(note.seen, false, place.name);
            continue;
          }
          assert.deepEqual(note, {
            brief: example.brief, title: example.note, heard: example.note, live: "polite",
            seen: true, inWindow: true, cut: false,
          });
        }
        // A field's own note names it; the reason for "Eingabefehler" is none.
        const { name } = form.fields.find((field) => field.id === example.field);
        const own = example.on === kReadings.name && example.note.startsWith(name) ? example.note : "";
        for (const [id, text, heard, live] of await fieldNotes(page, form)) {
          assert.equal(text, id === example.field ? own : "", id);
          assert.equal(heard, text, id);
          assert.equal(live, "polite", id);
        }
        const tip = (await servoOf(page).getAttribute("title")).split("\n");
        // After a box the tooltip is the one before it.
        if (example.servoLine) assert.equal(tip.at(-1), example.servoLine);
        else if (boxes === 0) assert.ok(!tip.at(-1).startsWith(turn), tip.at(-1));
        await context.close();
      });
    }
  });
}

describe("the notes in the window at a desktop's size", () => {
  test("a note goes with undo, comes back with redo, stays through an error box, and comes with a link", async () => {
    const { context, page } = await openWith(kDesktop);
    const reading = kReadings;
    const comma = form.noteExamples.find((example) => example.field === "TCa" && example.text === "0,5");
    const ca = page.locator("#TCa");
    await ca.focus();
    await page.keyboard.press("Control+A");
    await page.keyboard.insertText("0,5"); // one step to undo
    assert.equal((await noteAt(page, reading)).brief, comma.brief);
    await page.keyboard.press("Control+Z");
    assert.equal(await ca.inputValue(), form.fields.find((field) => field.id === "TCa").text);
    const gone = await noteAt(page, reading);
    assert.deepEqual([gone.seen, gone.brief, gone.title, gone.heard], [false, "", "", ""]);
    for (const [id, text, heard] of await fieldNotes(page)) assert.deepEqual([text, heard], ["", ""], id);
    await page.keyboard.press("Control+Shift+Z");
    assert.equal(await ca.inputValue(), "0,5");
    assert.equal((await noteAt(page, reading)).brief, comma.brief);
    // A keystroke that changes no note leaves the notes untouched: a screen
    // reader hears a live region again whenever it is written.
    await page.evaluate((selector) => {
      window.noteWrites = 0;
      const watch = new MutationObserver((records) => (window.noteWrites += records.length));
      for (const note of document.querySelectorAll(selector)) {
        watch.observe(note, { subtree: true, childList: true, characterData: true, attributes: true });
      }
    }, `.${names.fields} .${names.inSight}, .${names.note}`);
    await typeOver(page, "TVm", "40");
    assert.equal(await page.evaluate(() => window.noteWrites), 0);
    await typeOver(page, "TTF", "");
    assert.ok(await boxOf(page).isVisible());
    assert.equal((await noteAt(page, reading)).brief, comma.brief); // beside the box
    await answerBox(page);
    await typeOver(page, "TTF", "170");
    assert.equal((await noteAt(page, reading)).brief, comma.brief);
    const linked = await openPage(context, `${pageUrl}?TCa=${encodeURIComponent("0,5")}`);
    assert.equal((await noteAt(linked, reading)).brief, comma.brief);
    assert.deepEqual([...page.problems, ...linked.problems], []);
    await context.close();
  });

  test("the linkage's note stands past the servo moment however long that grows", async () => {
    const { context, page } = await openWith(kDesktop);
    await typeOver(page, "Teta", "30");
    await typeOver(page, "TTK", "200"); // "Eingabefehler" in place of the servo moment
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    const [servo, note] = await Promise.all(
      [servoOf(page), page.locator(`#${kLinkage.name}`)].map((each) => each.boundingBox()));
    assert.ok(note.x >= servo.x + servo.width, `${note.x} against ${servo.x + servo.width}`);
    const { seen, inWindow } = await noteAt(page, kLinkage);
    assert.deepEqual({ seen, inWindow }, { seen: true, inWindow: true });
    await context.close();
  });
});

describe("the notes on a phone", () => {
  test("a field's under the field, in full; the linkage's under the servo result; none in the bar", async () => {
    const { context, page } = await openWith(kPhone);
    await typeOver(page, "TCa", "0,5");
    await typeOver(page, "TVm", "39 "); // a second text read as something else
    await typeOver(page, "Teta", "30");
    const [ca, caNote] = await Promise.all(
      [page.locator("#TCa"), page.locator(`#TCa-${names.inSight}`)].map((each) => each.boundingBox()));
    const comma = form.noteExamples.find((example) => example.field === "TCa" && example.text === "0,5");
    const far = form.noteExamples.find((example) => example.field === "Teta" && example.text === "30");
    assert.equal(await page.locator(`#TCa-${names.inSight}`).innerText(), comma.note);
    assert.ok(caNote.y >= ca.y + ca.height && caNote.x + caNote.width <= 390, JSON.stringify(caNote));
    const linkage = page.locator(`#${kLinkage.name}`);
    assert.equal(await linkage.innerText(), far.note);
    const servo = await servoOf(page).boundingBox();
    const below = await linkage.boundingBox();
    assert.ok(below.y >= servo.y + servo.height && below.x + below.width <= 390, JSON.stringify(below));
    // The notes a list does without (each text's stands under its field).
    for (const { name } of kPlaces.filter((row) => !row.inList)) {
      assert.equal(await page.locator(`#${name}`).isVisible(), false, name);
    }
    assert.deepEqual(page.problems, []);
    await context.close();
  });
});
