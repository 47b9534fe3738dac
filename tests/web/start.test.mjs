// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the page starts: with the setup a link carries, and with what is
// typed before its core is there.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { cp, mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  answerBox,
  boxOf,
  boxTexts,
  coreReady,
  form,
  holdCore,
  names,
  openPage,
  pageUrl,
  resultsOf,
  serve,
  site,
  storedResults,
  testBrowser,
  typeOver,
  watchRuns,
} from "./harness.mjs";

const { zeroDivide: kZeroDivide, overflow: kOverflow } = boxTexts;
const kStored = storedResults;
const kStoredTexts = Object.fromEntries(form.fields.map((f) => [f.id, f.text]));

const browser = testBrowser();
let context;

async function freshContext(options = {}) {
  if (context) await context.close();
  context = await browser.newContext(options);
  context.setDefaultTimeout(5000);
  await watchRuns(context);
  return context;
}

const texts = (page) =>
  page.evaluate(() => Object.fromEntries([...document.querySelectorAll("input[data-field]")].map((e) => [e.id, e.value])));
// Whether the page's core answers yet.
const ready = (page) => page.evaluate((mark) => performance.getEntriesByName(mark).length, names.ready);
const counts = (page) => page.evaluate(() => ({ changes: window.changes, runs: window.runs }));
// The address's texts by name, in order, once they are the wanted ones, or
// a moment later (it follows the fields within one).
async function addressOf(page, wanted) {
  const holds = (texts) => JSON.stringify([...new URLSearchParams(location.search)]) === texts;
  await page.waitForFunction(holds, JSON.stringify(wanted)).catch(() => {});
  return page.evaluate(() => [...new URLSearchParams(location.search)]);
}

// Types the edits, each over a field's whole text, answering each box as it
// comes; returns the boxes' texts and then the results.
async function typeEdits(page, edits) {
  const boxes = [];
  for (const [id, text] of edits) {
    await typeOver(page, id, text);
    if (await boxOf(page).isVisible()) boxes.push(await answerBox(page));
  }
  return { boxes, results: await resultsOf(page) };
}

describe("a link", () => {
  // Each link against the same texts typed into a page opened without one:
  // the same results; its box, if any, once.
  const links = [
    ["two texts, and names that are no field's", "?TVm=25&TTF=200&tvm=99&Kestrova=1", { TVm: "25", TTF: "200" }, []],
    ["two texts that each fault", "?TTF=&TRH=", { TTF: "", TRH: "" }, [kZeroDivide]],
  ];
  for (const [what, query, set, boxes] of links) {
    test(`with ${what} opens with them and runs once`, async () => {
      const typed = await typeEdits(await openPage(await freshContext()), Object.entries(set));
      const page = await openPage(await freshContext(), pageUrl + query);
      assert.deepEqual(await texts(page), { ...kStoredTexts, ...set });
      const shown = [];
      while (await boxOf(page).isVisible()) shown.push(await answerBox(page));
      assert.deepEqual(shown, boxes);
      assert.deepEqual(await resultsOf(page), boxes.length > 0 ? kStored : typed.results);
      assert.deepEqual(await counts(page), { changes: 0, runs: 1 });
      assert.deepEqual(page.problems, []);
    });
  }

  // Texts typed, each of which the address must carry exactly: also those
  // with the characters that mean something of their own in a link.
  const typings = [
    ["a decimal comma and a trailing space", [["TVm", "25"], ["TCa", "0,5"], ["TSH", "7.5 "]]],
    ["a link's own signs", [["TVm", "1e+5"], ["TBK", "450&TTF=9"], ["TSH", "7.5=#1"], ["Teta", "12%20?"]]],
    ["letters beyond ASCII", [["TCa", "0,5ä"], ["Teta", "12°"], ["TBK", "Maß 四五〇"]]],
  ];
  for (const [what, edits] of typings) {
    test(`follows every change in the address, with ${what}; a reload opens them; nothing else is kept`, async () => {
      const page = await openPage(await freshContext());
      const entries = await page.evaluate(() => history.length);
      await typeEdits(page, edits);
      const typed = await texts(page);
      assert.deepEqual(await addressOf(page, Object.entries(typed)), Object.entries(typed));
      assert.equal(await page.evaluate(() => history.length), entries);
      const results = await resultsOf(page);
      await page.reload();
      await coreReady(page);
      assert.deepEqual(await texts(page), typed);
      assert.deepEqual(await resultsOf(page), results);
      const kept = await page.evaluate(() => [document.cookie, localStorage.length, sessionStorage.length]);
      assert.deepEqual(kept, ["", 0, 0]);
    });
  }

  // However long the page has been open, the address follows within 100 ms;
  // and a key held down rewrites it at most every 100 ms, since Firefox and
  // Safari refuse a page that rewrites it hundreds of times in a few
  // seconds. The page's clock is the test's.
  test("follows the fields within a moment, but rewrites the address at most every 100 ms", async () => {
    await freshContext();
    await context.addInitScript(() => {
      window.writes = 0;
      const replace = history.replaceState.bind(history);
      history.replaceState = (...args) => (window.writes++, replace(...args));
    });
    const page = await openPage(context);
    // Three seconds on, and then the page's time stands still between steps.
    await page.clock.install();
    await page.clock.pauseAt(Date.now() + 3000);
    const address = () => page.evaluate(() => [window.writes, new URLSearchParams(location.search).get("TVm")]);
    await typeOver(page, "TVm", "25");
    const [writes] = await address();
    await page.clock.runFor(100);
    assert.deepEqual(await address(), [writes + 1, "25"]);
    // A key every 10 ms for two seconds, and then the last write.
    const [before] = await address();
    await typeOver(page, "TVm", "");
    const keys = 200;
    for (let key = 0; key < keys; ++key) {
      await page.clock.runFor(10);
      await page.keyboard.type("0");
    }
    await page.clock.runFor(100);
    const [written, text] = await address();
    assert.equal(text, "0".repeat(keys));
    const span = keys * 10 + 100;
    assert.ok(written - before <= span / 100 + 1, `${written - before} writes in ${span} ms`);
  });

  test(`takes its texts only as texts, and at most ${form.linkMaxLength} characters of each`, async () => {
    const markup = '<img src="x" onerror="window.hacked = true">';
    const long = "4".repeat(100000);
    const query = `?TVm=${encodeURIComponent(markup)}&TTK=${encodeURIComponent("<b>40</b>")}&TBK=${long}`;
    const page = await openPage(await freshContext(), pageUrl + query);
    assert.equal(await answerBox(page), kOverflow); // a thousand 4s read as 4e999
    assert.deepEqual(await texts(page), { ...kStoredTexts, TVm: markup, TTK: "<b>40</b>", TBK: long.slice(0, form.linkMaxLength) });
    assert.deepEqual(await page.evaluate(() => [document.images.length, window.hacked]), [1, undefined]);
    assert.deepEqual(page.problems, []);
  });
});

describe("before the core is there", () => {
  let host;
  before(async () => {
    host = await serve();
  });
  after(async () => {
    await host.close();
  });

  test("every key typed takes effect once it is, one run each, as if it had been there; a reload keeps it", async () => {
    const query = "?TVm=25";
    const edits = [["TTF", ""], ["TTF", "200"], ["TCa", "0,5"]];
    const reference = await openPage(await freshContext(), pageUrl + query);
    const typed = { ...(await typeEdits(reference, edits)), texts: await texts(reference) };

    // The core's script comes once the keys are typed.
    const release = await holdCore(await freshContext());
    const page = await openPage(context, `${host.url}/${form.page}${query}`, { early: true });
    for (const [id, text] of edits) await typeOver(page, id, text);
    assert.equal(await ready(page), 0);
    const loading = page.getByText(form.loading, { exact: true });
    await loading.waitFor({ state: "visible" });
    assert.deepEqual(await resultsOf(page), kStored);

    release();
    await coreReady(page);
    const boxes = [];
    while (await boxOf(page).isVisible()) boxes.push(await answerBox(page));
    assert.deepEqual({ boxes, results: await resultsOf(page), texts: await texts(page) }, typed);
    const { changes, runs } = await counts(page);
    assert.equal(runs, changes + 1); // and the link's one
    assert.equal(await loading.isVisible(), false);
    assert.deepEqual(await addressOf(page, Object.entries(typed.texts)), Object.entries(typed.texts));
    await page.reload();
    await coreReady(page);
    assert.deepEqual(await texts(page), typed.texts);
    assert.deepEqual(page.problems, []);
  });

  test("a text pasted waits for the core, which says what the field keeps and that it left a line out; then the field takes keys", async () => {
    const reference = await openPage(await freshContext());
    const typed = await typeEdits(reference, [["TSH", "0.25"]]);
    const typedOver = await typeEdits(reference, [["TSH", "10"]]);
    const release = await holdCore(await freshContext());
    await context.grantPermissions(["clipboard-read", "clipboard-write"]);
    const page = await openPage(context, `${host.url}/${form.page}`, { early: true });
    await page.evaluate(() => navigator.clipboard.writeText("0.25\n7"));
    await page.locator("#TSH").focus();
    await page.keyboard.press("Control+A");
    await page.keyboard.press("Control+V");
    assert.equal(await ready(page), 0);
    assert.equal(await page.locator("#TSH").inputValue(), kStoredTexts.TSH);
    release();
    await coreReady(page);
    assert.equal(await page.locator("#TSH").inputValue(), "0.25");
    assert.deepEqual(await resultsOf(page), typed.results);
    // Said in sight, as for a paste once the core is there, until the field
    // changes again.
    const { line } = form.helpExamples.find(({ edits, where }) => where === "text" && edits.some((edit) => edit[2]));
    const note = page.locator(`#Lab_Gelesen .${names.text}`);
    assert.equal(await note.textContent(), line);
    await typeOver(page, "TSH", "10");
    assert.equal(await page.locator("#TSH").inputValue(), "10");
    assert.deepEqual(await resultsOf(page), typedOver.results);
    assert.equal(await note.textContent(), "");
    assert.deepEqual(page.problems, []);
  });
});

describe("when the core does not come", () => {
  // Each of the core's files in turn, and the page's script that loads it,
  // missing from the host, or changed on the way, served or opened from
  // disk.
  const gone = (route) => route.fulfill({ status: 404 });
  const garbled = (route) => route.fulfill({ status: 200, contentType: "application/wasm", body: "<html>" });
  const ways = [
    ["the page's own script missing from the host", "kestrova.js", gone],
    ["its script missing from the host", "kestrova-core.js", gone],
    ["its WebAssembly missing from the host", "kestrova-core.wasm", gone],
    ["its WebAssembly changed on the way", "kestrova-core.wasm", garbled],
    ["its script missing from the folder", "kestrova-core.js"],
    ["its WebAssembly's script missing from the folder", "kestrova-core-from-disk.js"],
  ];
  let host;
  before(async () => {
    host = await serve();
  });
  after(async () => {
    await host.close();
  });

  for (const [what, file, answer] of ways) {
    test(`with ${what}, the page says so, shows no results and keeps what is typed and pasted`, async () => {
      // Without the service worker, which would keep a changed file for the
      // reload: this is the page's own answer.
      await freshContext({ serviceWorkers: "block" });
      let url = `${host.url}/${form.page}`;
      let folder = null;
      if (answer) {
        await context.route(`**/${file}`, answer);
      } else {
        folder = await mkdtemp(join(tmpdir(), "kestrova-site-"));
        await cp(site, folder, { recursive: true });
        await rm(join(folder, file));
        url = `file://${folder}/${form.page}`;
      }
      try {
        const page = await openPage(context, url, { early: true });
        await typeOver(page, "TTK", "85");
        await page.getByText(form.coreFailed, { exact: true }).waitFor({ state: "visible" });
        for (const id of ["Lab_MR", "Lab_SR"]) assert.equal(await page.locator(`#${id}`).isVisible(), false, id);
        // The line is read whole: no help of the field being typed in over it.
        const overlaps = await page.evaluate(({ coreFailed, help }) => {
          const line = document.getElementById(coreFailed).getBoundingClientRect();
          return [...document.querySelectorAll(`.${help}`)]
            .map((each) => each.getBoundingClientRect())
            .filter((r) => r.width && r.left < line.right && line.left < r.right && r.top < line.bottom && line.top < r.bottom)
            .length;
        }, names);
        assert.equal(overlaps, 0);
        // A paste no longer waits for the core.
        await context.grantPermissions(["clipboard-read", "clipboard-write"]);
        await page.evaluate(() => navigator.clipboard.writeText("500"));
        await page.locator("#TBK").focus();
        await page.keyboard.press("Control+A");
        await page.keyboard.press("Control+V");
        await page.waitForFunction(() => new URLSearchParams(location.search).get("TBK") === "500");
        const address = page.url();
        assert.equal(new URL(address).searchParams.get("TTK"), "85");

        // Once the file is there again, a reload of the address keeps what was typed.
        if (answer) await context.unroute(`**/${file}`);
        else await cp(join(site, file), join(folder, file));
        const reloaded = await openPage(context, address);
        assert.deepEqual(await texts(reloaded), { ...kStoredTexts, TTK: "85", TBK: "500" });
        assert.deepEqual(await resultsOf(reloaded), [" 48.6 Ncm", " 22.8 Ncm"]);
      } finally {
        if (folder) await rm(folder, { recursive: true });
      }
    });
  }
});
