// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page against its floor, in headless Chromium (Debian's), alternating
// in one run: time from navigation to the first result shown, that is the
// later of the first paint (with the stored results) and the moment the
// page answers keystrokes (the floor: its markup parsed); and per keystroke
// the time from a field's input event to both labels updated. Prints
// medians; the load as the median of the page/floor ratios.
//   node bench/page_bench.mjs SITE FLOOR [loads]
import { readdir, stat } from "node:fs/promises";
import { join } from "node:path";
import { form, launch } from "../tests/web/harness.mjs";

const [site, floor, loadsArgument] = process.argv.slice(2);
const loads = Number(loadsArgument ?? 21);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const browser = await launch();

async function timeToReady(folder) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(`file://${folder}/${form.page}`);
  const marks = ["kestrova-ready", "first-contentful-paint"];
  await page.waitForFunction((names) => names.every((name) => performance.getEntriesByName(name).length), marks);
  const ready = await page.evaluate(
    (names) => Math.max(...names.map((name) => performance.getEntriesByName(name)[0].startTime)),
    marks,
  );
  await context.close();
  return ready;
}

const pageTimes = [];
const floorTimes = [];
const ratios = [];
await timeToReady(site); // the browser's own first start is no part of either
for (let i = 0; i < loads; ++i) {
  const first = i % 2 ? floor : site; // alternate which goes first
  const a = await timeToReady(first);
  const b = await timeToReady(first === site ? floor : site);
  const [p, f] = first === site ? [a, b] : [b, a];
  pageTimes.push(p);
  floorTimes.push(f);
  ratios.push(p / f);
}

// Keystrokes: the control-surface chord alternates, so the labels change.
const context = await browser.newContext();
const page = await context.newPage();
await page.goto(`file://${site}/${form.page}`);
await page.waitForFunction(() => performance.getEntriesByName("kestrova-ready").length > 0);
// The browser's clock is coarse (0.1 ms): each sample is the mean of a batch
// of 50 keystrokes.
const keystrokes = await page.evaluate(() => {
  const chord = document.getElementById("TTK");
  const hinge = document.getElementById("Lab_MR");
  const times = [];
  for (let batch = 0; batch < 60; ++batch) {
    const start = performance.now();
    for (let i = 0; i < 50; ++i) {
      chord.value = i % 2 ? "40" : "45";
      chord.dispatchEvent(new Event("input", { bubbles: true }));
    }
    times.push((performance.now() - start) / 50);
    if (hinge.textContent !== " 11.5 Ncm") throw new Error(`not updated: ${hinge.textContent}`);
  }
  return times;
});
await browser.close();

let bytes = 0;
for (const name of await readdir(site)) bytes += (await stat(join(site, name))).size;

console.log(`first result shown: page ${median(pageTimes).toFixed(1)} ms, floor ${median(floorTimes).toFixed(1)} ms, ` +
            `median ratio ${median(ratios).toFixed(2)} (budget 1.5), ${loads} loads each`);
console.log(`keystroke, input event to both labels: median ${(median(keystrokes) * 1000).toFixed(0)} µs (budget 1000 µs), ` +
            `${keystrokes.length} batches of 50`);
console.log(`everything the page loads: ${(bytes / 1024).toFixed(1)} KB (budget 300 KB)`);
