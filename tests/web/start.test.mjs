// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the page starts: with what is typed before its core is there.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { setTimeout as delay } from "node:timers/promises";
import {
  answerBox,
  boxOf,
  coreReady,
  form,
  launch,
  openPage,
  resultsOf,
  serve,
  storedResults,
  typeOver,
  watchRuns,
} from "./harness.mjs";

const kStored = storedResults;

let browser;
let context;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser.close();
});

async function freshContext(options = {}) {
  if (context) await context.close();
  context = await browser.newContext(options);
  context.setDefaultTimeout(5000);
  await watchRuns(context);
  return context;
}

const texts = (page) =>
  page.evaluate(() => Object.fromEntries([...document.querySelectorAll("input[data-field]")].map((e) => [e.id, e.value])));
const counts = (page) => page.evaluate(() => ({ changes: window.changes, runs: window.runs }));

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

describe("before the core is there", () => {
  let host;
  before(async () => {
    host = await serve();
  });
  after(async () => {
    await host.close();
  });

  test("every key typed takes effect once it is, one run each, as if it had been there", async () => {
    const edits = [["TTF", ""], ["TTF", "200"], ["TCa", "0,5"]];
    const reference = await openPage(await freshContext());
    const typed = { ...(await typeEdits(reference, edits)), texts: await texts(reference) };

    // The core's script comes a second and a half late (on this first
    // visit no service worker has kept it yet).
    await freshContext();
    await context.route("**/*-core.js", async (route) => {
      await delay(1500);
      await route.continue();
    });
    const page = await openPage(context, `${host.url}/${form.page}`, { early: true });
    for (const [id, text] of edits) await typeOver(page, id, text);
    assert.equal(await page.evaluate(() => performance.getEntriesByName("kestrova-ready").length), 0, "typed too late");
    const loading = page.getByText(form.loading, { exact: true });
    await loading.waitFor({ state: "visible" });
    assert.deepEqual(await resultsOf(page), kStored);

    await coreReady(page);
    const boxes = [];
    while (await boxOf(page).isVisible()) boxes.push(await answerBox(page));
    assert.deepEqual({ boxes, results: await resultsOf(page), texts: await texts(page) }, typed);
    const { changes, runs } = await counts(page);
    assert.equal(runs, changes);
    assert.equal(await loading.isVisible(), false);
    assert.deepEqual(page.problems, []);
  });
});
