// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page on phones, emulated in Chromium with touch: what the thumb hits,
// what the eye reads, and what stays in sight while the keyboard is open.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { boxOf, boxTexts, descriptionOf, form, names, openPage, resultsOf, testBrowser, typeOver } from "./harness.mjs";

const kPhones = [
  ["320×568", { width: 320, height: 568 }, 2],
  ["390×844 at device scale 3", { width: 390, height: 844 }, 3],
  ["412×915", { width: 412, height: 915 }, 2.625],
  ["915×412, on its side", { width: 915, height: 412 }, 2.625],
];
const kResults = Object.values(form.results);
const note = (page, name) => page.locator(`[${names.inSightOf}="${form.results[name].id}"]`);
// The marker of the i-th field in tab order: a label of the field that says
// its number and nothing else.
const marker = (page, i) =>
  page.locator(`label[for="${form.fields[i].id}"]`).filter({ hasText: new RegExp(`^${i + 1}$`) });

// Edits typed after a tap on the field's name in the list or on its marker
// in the diagram; each gives the results the desktop layout gives for the
// same keys.
const kEdits = [
  ["TTK", "85", "name"],
  ["Teta", "-20", "marker"],
  ["TCa", "0,5", "name"],
  ["TTF", "30", "marker"], // a control surface wider than its surface: "Eingabefehler"
];

const browser = testBrowser();

// The results, what stands under them where there is no hover, and their
// tooltips' lines, on the desktop layout, after each of the edits.
async function desktopAnswers() {
  const context = await browser.newContext();
  const page = await openPage(context);
  const answers = [];
  for (const [id, text] of kEdits) {
    await typeOver(page, id, text);
    const tips = await Promise.all(kResults.map((r) => page.locator(`#${r.id}`).getAttribute("title")));
    const notes = await Promise.all(Object.keys(form.results).map((name) => note(page, name).textContent()));
    answers.push([await resultsOf(page), notes, tips.map((tip) => tip.split("\n"))]);
  }
  await context.close();
  return answers;
}

const visibleText = (locator) => locator.evaluate((e) => (e.checkVisibility() ? e.innerText : null));

// Where an element lies, and whether it can be seen there: inside the
// viewport, and not under anything else at its centre.
function inSight(locator) {
  return locator.evaluate((e) => {
    const r = e.getBoundingClientRect();
    const onTop = e.contains(document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2));
    return { inside: r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth, onTop };
  });
}

// Whether an element is whole in sight: inside the viewport, and under
// nothing else from its top edge to its bottom.
function wholeInSight(e) {
  const r = e.getBoundingClientRect();
  const x = r.x + r.width / 2;
  const onTop = [r.top + 1, r.bottom - 1].every((y) => e.contains(document.elementFromPoint(x, y)));
  return r.top >= 0 && r.bottom <= innerHeight && onTop;
}

// Both results in sight, each found as a screen reader finds it.
async function resultsInSight(page, where) {
  for (const r of kResults) {
    const result = page.getByRole("status", { name: r.caption });
    assert.deepEqual(await inSight(result), { inside: true, onTop: true }, `${r.id} ${where}`);
  }
}

for (const [phone, viewport, deviceScaleFactor] of kPhones) {
  describe(`the page on a phone of ${phone}`, () => {
    let context;
    let page;
    before(async () => {
      context = await browser.newContext({ viewport, deviceScaleFactor, isMobile: true, hasTouch: true });
      context.setDefaultTimeout(5000);
    });
    after(async () => {
      await context.close();
    });
    async function fresh() {
      await page?.close();
      page = await openPage(context);
    }

    test("lists the fields for the thumb, numbered as the markers on the diagram", async () => {
      await fresh();
      const width = await page.evaluate(() => [innerWidth, document.documentElement.scrollWidth]);
      assert.ok(width[1] <= width[0], `no sideways scrolling: ${width}`);
      const diagram = await page.locator("#Image1").boundingBox();
      const scale = diagram.width / (await page.locator("#Image1").evaluate((e) => e.naturalWidth));
      let above = -1;
      for (const [i, f] of form.fields.entries()) {
        // The same field, with its name, description and tooltip, as on the
        // desktop layout.
        const field = page.getByRole("textbox", { name: f.name, exact: true });
        assert.equal(await field.getAttribute("id"), f.id);
        assert.equal(await descriptionOf(field), `${f.unit} ${f.help}`);
        assert.equal(await field.getAttribute("title"), f.toolTip);
        const box = await field.boundingBox();
        assert.ok(box.width >= 48 && box.height >= 48, `${f.id} is ${box.width}×${box.height}`);
        assert.ok(box.y > above, `${f.id} lies below the field before it`);
        above = box.y;
        assert.ok(parseFloat(await field.evaluate((e) => getComputedStyle(e).fontSize)) >= 16, `${f.id}'s text`);
        // Its line in the list: number, name and unit; and its marker, on
        // the field's place in the diagram.
        const label = page.locator(`label[for="${f.id}"]`).filter({ hasText: f.name });
        assert.equal(await visibleText(label), `${i + 1}\n${f.name}\n${f.unit}`);
        const spot = await marker(page, i).boundingBox();
        const [left, top, w, h] = f.place;
        const centre = [diagram.x + (left + w / 2) * scale, diagram.y + (top + h / 2) * scale];
        const off = [spot.x + spot.width / 2 - centre[0], spot.y + spot.height / 2 - centre[1]];
        assert.ok(Math.hypot(...off) < 1, `${f.id}'s marker is ${off} off its place`);
      }
      // Tab order as on the desktop.
      const order = [await page.evaluate(() => document.activeElement.id)];
      for (let i = 1; i < form.fields.length; ++i) {
        await page.keyboard.press("Tab");
        order.push(await page.evaluate(() => document.activeElement.id));
      }
      assert.deepEqual(order, form.fields.map((f) => f.id));
      // The results, each with its values for servo data sheets as text.
      for (const r of kResults) {
        const result = page.getByRole("status", { name: r.caption });
        assert.equal(await result.textContent(), r.text);
        assert.ok(parseFloat(await result.evaluate((e) => getComputedStyle(e).fontSize)) >= 16, `${r.id}'s text`);
        assert.equal(await page.getByText(r.note, { exact: true }).isVisible(), true, r.note);
        assert.deepEqual(await inSight(result), { inside: true, onTop: true }, r.id);
      }
      assert.deepEqual(page.problems, []);
    });

    test("taps on the names and typed texts give the desktop's results, with the help in sight", async () => {
      const answers = await desktopAnswers();
      await fresh();
      for (const [n, [id, text, tapped]] of kEdits.entries()) {
        const i = form.fields.findIndex((g) => g.id === id);
        const f = form.fields[i];
        await (tapped === "name" ? page.getByText(f.name, { exact: true }) : marker(page, i)).tap();
        assert.equal(await page.evaluate(() => document.activeElement.id), id);
        assert.equal(await page.evaluate(() => getSelection().toString()), await page.locator(`#${id}`).inputValue());
        // Its help as the texts typed before make it (Ca's follows the chords
        // and the deflection).
        const help = page.locator(`#${id}-${names.help}`);
        assert.equal(await visibleText(help), await help.textContent());
        assert.equal((await inSight(help)).inside, true, `${id}'s help`);
        await page.keyboard.type(text);
        const notes = await Promise.all(Object.keys(form.results).map((name) => visibleText(note(page, name))));
        // The lines under each result are its tooltip's, in order, but for
        // those the tooltip alone has (a bench weight, what to compare with).
        const [results, desktopNotes, tips] = answers[n];
        assert.deepEqual([await resultsOf(page), notes], [results, desktopNotes], `${id} ${text}`);
        for (const [r, lines] of tips.entries()) {
          const shown = notes[r].split("\n");
          assert.deepEqual(lines.filter((line) => shown.includes(line)), shown, `${id} ${text}`);
        }
      }
    });

    test("keeps the field being typed in and both results in sight with the keyboard open", async () => {
      await fresh();
      // The keyboard takes the lower half of the screen, or two thirds of it
      // (a small phone's, with its strip of suggestions), where a field's
      // whole line and the whole bar do not both fit: the results come
      // first.
      for (const left of [1 / 2, 1 / 3]) {
        for (const f of form.fields) {
          await page.getByText(f.name, { exact: true }).tap();
          await page.setViewportSize({ width: viewport.width, height: Math.round(viewport.height * left) });
          await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
          assert.deepEqual(await inSight(page.locator(`#${f.id}`)), { inside: true, onTop: true }, f.id);
          await resultsInSight(page, `while typing in ${f.id}`);
          await page.setViewportSize(viewport);
        }
      }
    });

    test("keeps the help of the field being typed in whole in sight above the results", async () => {
      // The help, and both results, whole in sight where the field is
      // entered and once its text is misread, which puts a note under it
      // (the servo arm's also leaves the deflection out of reach, one more
      // in the results): with the keyboard closed, and open over the lower
      // half of the screen as the fields are entered one after another.
      async function helpInSight(f, when) {
        const help = page.locator(`#${f.id}-${names.help}`);
        const where = `${f.id}'s help at ${viewport.width}×${when}`;
        await page.waitForFunction(wholeInSight, await help.elementHandle()).catch(async () => {
          const [top, bottom, bar] = await help.evaluate((e, results) => {
            const { top, bottom } = e.getBoundingClientRect();
            return [top, bottom, document.querySelector(`.${results}`).getBoundingClientRect().top];
          }, names.results);
          assert.fail(`${where} lies from ${top} to ${bottom}, the results from ${bar}`);
        });
        await resultsInSight(page, `with ${where}`);
      }
      for (const height of [viewport.height, Math.round(viewport.height / 2)]) {
        await fresh();
        await page.setViewportSize({ width: viewport.width, height });
        // The start field's line in sight first: a tap while the page still
        // scrolls would miss what it aims at.
        await helpInSight(form.fields.find((f) => f.id === form.startField), height);
        for (const f of form.fields) {
          await page.getByText(f.name, { exact: true }).tap();
          await helpInSight(f, height);
          await page.keyboard.type("1,5");
          await helpInSight(f, `${height} after "1,5"`);
          await typeOver(page, f.id, f.text);
        }
      }
    });

    test("shows a box that fits the screen, with an OK the thumb can hit", async () => {
      await fresh();
      const before = await resultsOf(page);
      await typeOver(page, "TTF", "");
      const box = await boxOf(page).boundingBox();
      assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= viewport.width && box.y + box.height <= viewport.height);
      const ok = boxOf(page).getByRole("button", { name: "OK" });
      assert.ok((await ok.boundingBox()).height >= 48);
      assert.equal(await boxOf(page).locator("p").textContent(), boxTexts.zeroDivide);
      await ok.tap();
      await boxOf(page).waitFor({ state: "hidden" });
      assert.equal(await page.evaluate(() => document.activeElement.id), "TTF");
      assert.deepEqual(await resultsOf(page), before);
    });
  });
}
