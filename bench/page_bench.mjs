// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page against its floor, in headless Chromium (Debian's), alternating
// in one run: time from navigation to the first result shown, that is the
// later of the first paint (with the stored results) and the moment the
// page answers keystrokes (the floor: its markup parsed); and per keystroke
// the time from a field's input event to both labels updated. Then the same
// on a phone, with its CPU four times slower, as on a cheap one: the first
// result shown, and the time from navigation until a key typed at once
// takes effect (the page: its results change; the floor, which has no core:
// its field takes the key). Prints medians; the loads as the medians of
// the page/floor ratios. Given the folder of another build of the page (an
// earlier version, say), it measures that one too, in the same run and
// alternating: its first result shown, on a desktop and a phone, a key
// typed at once on a phone, its keystrokes and its bytes. The keystrokes
// are measured on the page in each of its languages.
//   node bench/page_bench.mjs SITE FLOOR [loads] [BASELINE_SITE]
import { stat } from "node:fs/promises";
import { fileURLToPath } from "node:url";
import { form, languages, launch, names } from "../tests/web/harness.mjs";

const [site, floor, loadsArgument, baseline] = process.argv.slice(2);
const loads = Number(loadsArgument ?? 21);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const browser = await launch();

// A phone of 390×844 CSS pixels at device scale 3, with touch.
const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const kPhoneSlowdown = 4;

// Says when a field first has the focus, for the key to be typed at once;
// and notes the moment the key takes effect: on the page, when its result
// changes; on the floor, which has no core, when its field has the key.
function watchKey(resultOf) {
  document.addEventListener("focusin", () => console.debug("bench: a field has the focus"), { once: true });
  document.addEventListener(
    "input",
    () => {
      const tookEffect = () => (window.keyTookEffect ??= performance.now());
      if (!self.kestrovaBoot) tookEffect(); // the floor: no script of the page's
      else new MutationObserver(tookEffect).observe(document.querySelector(`[${resultOf}="hinge"]`), { childList: true });
    },
    { capture: true, once: true },
  );
}

// One load of a folder's page: the first result shown, or, with key, when a
// key typed as soon as the page has a field with the focus takes effect.
async function load(folder, { phone = false, key = false } = {}) {
  const context = await browser.newContext(phone ? kPhone : {});
  const page = await context.newPage();
  if (phone) {
    const cdp = await context.newCDPSession(page);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: kPhoneSlowdown });
  }
  if (key) await page.addInitScript(watchKey, names.resultOf);
  // Asking the page whether a field has the focus would cost the page more
  // than the answer is worth: the page says so itself.
  const focused = key && page.waitForEvent("console", (message) => message.text().startsWith("bench:"));
  await page.goto(`file://${folder}/${form.page}`, { waitUntil: key ? "commit" : "load" });
  let time;
  if (key) {
    await focused;
    await page.keyboard.press("5");
    time = await (await page.waitForFunction(() => window.keyTookEffect)).jsonValue();
  } else {
    const marks = [names.ready, "first-contentful-paint"];
    await page.waitForFunction((names) => names.every((name) => performance.getEntriesByName(name).length), marks);
    time = await page.evaluate(
      (names) => Math.max(...names.map((name) => performance.getEntriesByName(name)[0].startTime)),
      marks,
    );
  }
  await context.close();
  return time;
}

// Loads the page and the other (the floor) in turn, which first alternating.
async function compare(loads, options, other = floor, name = "floor") {
  const pageTimes = [];
  const otherTimes = [];
  const ratios = [];
  for (let i = 0; i < loads; ++i) {
    const first = i % 2 ? other : site;
    const a = await load(first, options);
    const b = await load(first === site ? other : site, options);
    const [p, f] = first === site ? [a, b] : [b, a];
    pageTimes.push(p);
    otherTimes.push(f);
    ratios.push(p / f);
  }
  return `page ${median(pageTimes).toFixed(1)} ms, ${name} ${median(otherTimes).toFixed(1)} ms, ` +
         `median ratio ${median(ratios).toFixed(2)}, ${loads} loads each`;
}

await load(site); // the browser's own first start is no part of either
const firstResult = await compare(loads);
const phoneLoads = Math.ceil(loads / 2);
const phoneFirstResult = await compare(phoneLoads, { phone: true });
const phoneKey = await compare(phoneLoads, { phone: true, key: true });

// Keystrokes: the control-surface chord alternates, so the labels change.
// The browser's clock is coarse (0.1 ms): each sample is the mean of a batch
// of 50 keystrokes. A page open for each folder, and for each language of
// this one, their batches in turn.
async function keystrokePage(folder, file = form.page) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(`file://${folder}/${file}`);
  await page.waitForFunction((ready) => performance.getEntriesByName(ready).length > 0, names.ready);
  return page;
}
const batch = (page) =>
  page.evaluate(() => {
    const chord = document.getElementById("TTK");
    const hinge = document.getElementById("Lab_MR");
    const start = performance.now();
    for (let i = 0; i < 50; ++i) {
      chord.value = i % 2 ? "40" : "45";
      chord.dispatchEvent(new Event("input", { bubbles: true }));
    }
    const time = (performance.now() - start) / 50;
    if (hinge.textContent !== " 11.5 Ncm") throw new Error(`not updated: ${hinge.textContent}`);
    return time;
  });
const keystrokePages = [];
for (const { page } of languages) keystrokePages.push(await keystrokePage(site, page));
if (baseline) keystrokePages.push(await keystrokePage(baseline));
const keystrokes = keystrokePages.map(() => []);
for (let round = 0; round < 60; ++round) {
  for (const [i, page] of keystrokePages.entries()) keystrokes[i].push(await batch(page));
}
const againstBaseline = baseline
  ? {
      "first result shown": await compare(loads, {}, baseline, "baseline"),
      "phone, first result shown": await compare(phoneLoads, { phone: true }, baseline, "baseline"),
      "phone, a key typed at once takes effect": await compare(phoneLoads, { phone: true, key: true }, baseline, "baseline"),
    }
  : {};

// What a load of a folder's page from disk fetches: the files' sizes.
async function bytesOf(folder) {
  const context = await browser.newContext();
  const page = await context.newPage();
  const files = new Set();
  page.on("requestfinished", (request) => files.add(fileURLToPath(request.url())));
  await page.goto(`file://${folder}/${form.page}`);
  await page.waitForFunction((ready) => performance.getEntriesByName(ready).length > 0, names.ready);
  let bytes = 0;
  for (const file of files) bytes += (await stat(file)).size;
  await context.close();
  return bytes;
}
const bytes = await bytesOf(site);
const baselineBytes = baseline && (await bytesOf(baseline));

await browser.close();

console.log(`first result shown: ${firstResult} (budget 1.5)`);
const micro = (times) => `${(median(times) * 1000).toFixed(0)} µs`;
for (const [i, { lang }] of languages.entries()) {
  console.log(`keystroke, input event to both labels, page in ${lang}: median ${micro(keystrokes[i])} (budget 1000 µs), ` +
              `${keystrokes[i].length} batches of 50`);
}
console.log(`everything the page loads: ${(bytes / 1024).toFixed(1)} KB (budget 300 KB)`);
console.log(`phone, CPU ${kPhoneSlowdown}× slower: first result shown: ${phoneFirstResult}`);
console.log(`phone, CPU ${kPhoneSlowdown}× slower: a key typed at once takes effect: ${phoneKey}`);
if (baseline) {
  console.log(`against the baseline ${baseline}:`);
  for (const [what, result] of Object.entries(againstBaseline)) console.log(`  ${what}: ${result}`);
  // Each round measures every page back to back: the median of the rounds'
  // ratios holds still where the machine's load comes and goes.
  const against = keystrokes.at(-1);
  for (const [i, { lang }] of languages.entries()) {
    const roundRatios = keystrokes[i].map((time, round) => time / against[round]);
    console.log(`  keystroke, page in ${lang}: ${micro(keystrokes[i])}, baseline ${micro(against)}, ` +
                `ratio ${(median(keystrokes[i]) / median(against)).toFixed(2)}, ` +
                `median ratio ${median(roundRatios).toFixed(2)}`);
  }
  console.log(`  everything the page loads: page ${bytes} bytes, baseline ${baselineBytes} bytes, ` +
              `ratio ${(bytes / baselineBytes).toFixed(3)}`);
}
