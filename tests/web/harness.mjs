// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's tests and benchmark share: Debian's Chromium driven by
// Playwright (no browser download), the built site, the names of the page's
// elements, and a static server on 127.0.0.1 for the tests that need http
// (the service worker, installing).
import { after, before } from "node:test";
import { chromium } from "playwright-core";
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromiumFlags, chromiumPath } from "./chromium.mjs";
import { serve as serveFolder } from "./static_host.mjs";

export { names } from "../../web/page_names.mjs";
import { names } from "../../web/page_names.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
export const site = resolve(process.env.KESTROVA_SITE ?? join(here, "../../build-web/web/site"));

// The page in each language, German first, as the build wrote them beside
// the site (web/CMakeLists.txt: pages.json): the language's tag, its page's
// file name and manifest; and the window in that language
// (web/form_export.cpp): the page's file name, the caption, the fields and
// results with their names, units, stored texts and tooltips, the texts of
// the error boxes; with the examples the tests of every front end type
// (examples_export.cpp), and what the page in that language shows with them.
const beside = (file) => JSON.parse(readFileSync(join(site, "..", file), "utf8"));
export const languages = beside("pages.json").pages.map((language) => ({
  ...language,
  form: { ...beside(language.form), ...beside(`examples/${language.lang}.json`) },
}));
export const [{ form }] = languages;

const options = { executablePath: chromiumPath, args: chromiumFlags };

export function launch() {
  return chromium.launch(options);
}

// The browser a test file's tests share: started before the first, closed
// after the last.
export function testBrowser() {
  let browser;
  before(async () => {
    browser = await launch();
  });
  after(() => browser.close());
  return { newContext: (contextOptions) => browser.newContext(contextOptions) };
}

// A browser with a profile of its own, in the given folder.
export function launchProfile(folder) {
  return chromium.launchPersistentContext(folder, options);
}

// A language's page opened from disk, and what a browser context asks for
// to be that language's: its language as the browser's own.
export const pageUrlOf = (language) => `file://${site}/${language.page}`;
export const pageUrl = pageUrlOf(languages[0]);
export const speaking = ({ lang }) => ({ locale: lang });
// What a test's name says of the page's language: nothing of the first's,
// German, whose tests were named before there were others.
export const inLanguage = (language) => (language === languages[0] ? "" : `, in ${language.form.language}`);

// The results the window starts with, and the texts of its error boxes.
export const storedResults = [form.results.hinge.text, form.results.servo.text];
export const boxTexts = form.boxTexts;

// Opens the page and waits until its core is loaded and the fields' changes
// run; or, with { early: true }, only until its markup and script are there.
// The page's errors and warnings are collected in page.problems.
export async function openPage(context, url = pageUrl, { early = false } = {}) {
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") problems.push(`console: ${message.text()}`);
  });
  page.problems = problems;
  await page.goto(url, { waitUntil: early ? "domcontentloaded" : "load" });
  if (!early) await coreReady(page);
  return page;
}

// Holds the core's script back until the function this gives is called, so
// that what a test does meanwhile is certainly done before the core is
// there (on a first visit, served: no service worker has kept it yet).
export async function holdCore(context) {
  let release;
  const released = new Promise((done) => (release = done));
  await context.route("**/*-core.js", async (route) => {
    await released;
    await route.continue();
  });
  return release;
}

// Waits until the core is loaded and the fields' changes run.
export function coreReady(page) {
  return page.waitForFunction((ready) => performance.getEntriesByName(ready).length > 0, names.ready);
}

// The window's data in the language of the page a tab shows, by its file's
// name; German's for another file.
const formOf = (page) =>
  (languages.find((language) => new URL(page.url()).pathname.endsWith(`/${language.page}`)) ?? languages[0]).form;

// What a person sees of the window and does with it, on any layout.
export const hingeOf = (page) => page.getByRole("status", { name: formOf(page).results.hinge.caption });
export const servoOf = (page) => page.getByRole("status", { name: formOf(page).results.servo.caption });
export const resultsOf = async (page) => [await hingeOf(page).textContent(), await servoOf(page).textContent()];
export const boxOf = (page) => page.getByRole("alertdialog");

// What a screen reader hears as an element's description: the texts of
// the elements its aria-describedby names, those with any, a space between.
export const descriptionOf = (locator) =>
  locator.evaluate((e) =>
    e.getAttribute("aria-describedby").split(" ").map((id) => document.getElementById(id).textContent.trim())
      .filter(Boolean).join(" "));

// As a person types over a field: the whole text selected, then the keys;
// an empty text is the selection deleted.
export async function typeOver(page, id, text) {
  await page.locator(`#${id}`).focus();
  await page.keyboard.press("Control+A");
  if (text === "") await page.keyboard.press("Delete");
  else await page.keyboard.type(text);
}

// As a person enters a text over a field's whole text: typed key by key,
// each box answered as it comes, or pasted; how many boxes there were.
export async function enterOver(page, id, text, { pasted = false } = {}) {
  await page.locator(`#${id}`).focus();
  await page.keyboard.press("Control+A");
  if (pasted) {
    await page.evaluate((clip) => navigator.clipboard.writeText(clip), text);
    await page.keyboard.press("Control+V");
  } else if (text === "") {
    await page.keyboard.press("Delete");
  }
  let boxes = 0;
  for (const key of pasted ? "" : text) {
    await page.keyboard.type(key);
    for (; await boxOf(page).isVisible(); ++boxes) await answerBox(page);
  }
  for (; await boxOf(page).isVisible(); ++boxes) await answerBox(page);
  return boxes;
}

// Reads the open box's text and presses its OK; done once the box is
// closed and a field has the focus back, or the next box is open, so that
// the next key goes where the box sent it.
export async function answerBox(page) {
  const text = await boxOf(page).locator("p").textContent();
  await boxOf(page).getByRole("button", { name: "OK" }).click();
  await page.waitForFunction(
    ({ box, field }) => document.getElementById(box).open || document.activeElement.matches(field),
    { box: names.box, field: `input[${names.field}]` },
  );
  return text;
}

// From the first script of every page in the context on, counts the
// changes of fields (one input event each) and the core's runs, so that a
// test can hold the two against each other.
export async function watchRuns(context) {
  await context.addInitScript(() => {
    window.changes = 0;
    window.runs = 0;
    document.addEventListener("input", () => window.changes++, true);
    let factory;
    Object.defineProperty(window, "KestrovaCore", {
      configurable: true,
      set: (made) => (factory = made),
      get: () =>
        factory &&
        ((...args) =>
          factory(...args).then((core) => {
            // The core binds its functions on their first call, replacing
            // them: the count stays in front of whatever it puts there.
            let change = core._kestrova_change;
            Object.defineProperty(core, "_kestrova_change", {
              get: () => (...texts) => (window.runs++, change(...texts)),
              set: (bound) => (change = bound),
            });
            return core;
          })),
    });
  });
}

// A static web host for the site (or another folder).
export const serve = (root = site) => serveFolder(root);

// A host for the site that a test file's tests share: started before the
// first, closed after the last; its url is there once it is.
export function testHost() {
  const host = {};
  before(async () => Object.assign(host, await serve()));
  after(() => host.close());
  return host;
}
