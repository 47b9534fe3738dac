// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's tests and benchmark share: Debian's Chromium driven by
// Playwright (no browser download), the built site, and a static server on
// 127.0.0.1 for the tests that need http (the service worker, installing).
import { chromium } from "playwright-core";
import { readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromiumFlags, chromiumPath } from "./chromium.mjs";
import { serve as serveFolder } from "./static_host.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));
export const site = resolve(process.env.KESTROVA_SITE ?? join(here, "../../build-web/web/site"));

// The window's description as the build wrote it beside the site: the
// page's file name, the caption, the fields and results with their names,
// units, stored texts and tooltips, and the examples of the first-line rule.
export const form = JSON.parse(readFileSync(join(site, "../form.json"), "utf8"));

const options = { executablePath: chromiumPath, args: chromiumFlags };

export function launch() {
  return chromium.launch(options);
}

// A browser with a profile of its own, in the given folder.
export function launchProfile(folder) {
  return chromium.launchPersistentContext(folder, options);
}

export const pageUrl = `file://${site}/${form.page}`;

// Opens the page and waits until its core is loaded and the fields are live.
export async function openPage(context, url = pageUrl) {
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") problems.push(`console: ${message.text()}`);
  });
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName("kestrova-ready").length > 0);
  page.problems = problems;
  return page;
}

// A static web host for the site (or another folder).
export const serve = (root = site) => serveFolder(root);
