// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lighthouse (npm) in Debian's Chromium against the page and a bare floor
// page: the same diagram file, the eight fields as plain inputs and the two
// results as plain outputs, no style sheet, no script, which is the least
// any page of this window can be. Both are served, uncompressed as a plain
// static server sends them, by one server on 127.0.0.1, and audited in
// turn, each audit a first visit: the performance score, the largest
// contentful paint and the total blocking time as medians, and the other
// categories' scores, for the mobile and the desktop preset. The page in
// each of its languages, and the folder's address in a browser that asks
// for each, which opens the page in that language. Given the site folder of
// another build of the page (an earlier version, say), it audits that one's
// German page as well, in the same turns.
//   node bench/lighthouse/lighthouse.mjs SITE [runs] [BASELINE_SITE]     (runs: default 5)
import { cp, mkdir, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import lighthouse from "lighthouse";
import desktopConfig from "lighthouse/core/config/desktop-config.js";
import * as chromeLauncher from "chrome-launcher";
import { chromiumFlags, chromiumPath } from "../../tests/web/chromium.mjs";
import { serve } from "../../tests/web/static_host.mjs";

const [site, runsArgument, baseline] = process.argv.slice(2);
const runs = Number(runsArgument ?? 5);
const beside = async (file) => JSON.parse(await readFile(join(site, "..", file), "utf8"));
const { pages: languages } = await beside("pages.json");
const form = await beside(languages[0].form);

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The bare floor, written from the window's description the build wrote.
const bare = (diagram) => `<!DOCTYPE html>
<html lang="de">
<head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>${form.caption}</title><meta name="description" content="${form.caption}"></head>
<body>
<img src="diagram.svg" alt="" width="${diagram.width}" height="${diagram.height}">
${form.fields.map((f) => `<label>${f.name} <input id="${f.id}" value="${f.text}"></label>`).join("\n")}
${Object.values(form.results).map((r) => `<p>${r.caption} <output>${r.text}</output></p>`).join("\n")}
</body>
</html>
`;

// One server for all: each page in a folder of its own.
const root = await mkdtemp(join(tmpdir(), "kestrova-lighthouse-"));
await cp(site, join(root, "page"), { recursive: true });
if (baseline) await cp(baseline, join(root, "baseline"), { recursive: true });
await mkdir(join(root, "floor"));
await cp(join(site, "diagram.svg"), join(root, "floor", "diagram.svg"));
const svg = await readFile(join(site, "diagram.svg"), "utf8");
const [, width, height] = svg.match(/width="(\d+)" height="(\d+)"/);
await writeFile(join(root, "floor", form.page), bare({ width, height }));
const host = await serve(root, {}, { compress: false });
// What is audited: its name, the address in the server's folders, and the
// languages the browser asks for. "page" is the first language's, German.
const pages = [
  ["page", `page/${form.page}`],
  ["floor", `floor/${form.page}`],
  ...(baseline ? [["baseline", `baseline/${form.page}`]] : []),
  ...languages.slice(1).map(({ lang, page }) => [`page, ${lang}`, `page/${page}`, lang]),
  ...languages.map(({ lang }) => [`folder, ${lang} browser`, "page/", lang]),
];
// Every audit is a first visit, in a browser of its own with a new profile.
// One browser for all would remember from the first audit that the floor
// has no tab icon and not ask for one again, while a visitor's browser asks
// for it, or for the icon a page names, as the page has loaded, which is
// when the drawing is about to be painted.
const audit = async (url, config, lang = languages[0].lang) => {
  const chromeFlags = ["--headless=new", `--accept-lang=${lang}`, ...chromiumFlags];
  const chrome = await chromeLauncher.launch({ chromePath: chromiumPath, chromeFlags });
  try {
    return await lighthouse(url, { port: chrome.port, output: "json", logLevel: "error", onlyCategories: categories }, config);
  } finally {
    await chrome.kill();
  }
};

const categories = ["performance", "accessibility", "best-practices", "seo"];
const presets = { mobile: undefined, desktop: desktopConfig };
const results = {};
try {
  for (const [preset, config] of Object.entries(presets)) {
    for (let run = 0; run < runs; ++run) {
      for (const [name, path, lang] of run % 2 ? [...pages].reverse() : pages) {
        const { lhr } = await audit(`${host.url}/${path}`, config, lang);
        const into = ((results[preset] ??= {})[name] ??= { performance: [], lcp: [], tbt: [], scores: {} });
        into.performance.push(lhr.categories.performance.score * 100);
        into.lcp.push(lhr.audits["largest-contentful-paint"].numericValue);
        into.tbt.push(lhr.audits["total-blocking-time"].numericValue);
        for (const category of categories.slice(1)) {
          (into.scores[category] ??= []).push(lhr.categories[category].score * 100);
        }
        if (run === 0 && path.endsWith("/")) console.log(`  ${preset}, ${name}: opened ${lhr.finalDisplayedUrl}`);
        if (run === 0 && name === "page") {
          // What keeps a category below 100: its weighted audits that did not pass.
          for (const category of categories) {
            for (const ref of lhr.categories[category].auditRefs) {
              const audit = lhr.audits[ref.id];
              if (ref.weight > 0 && audit.score !== null && audit.score < 1) {
                console.log(`  ${preset}, ${category}: ${audit.id} ${audit.score} (${audit.displayValue ?? audit.title})`);
              }
            }
          }
        }
      }
    }
  }
} finally {
  await host.close();
  await rm(root, { recursive: true, force: true });
}

console.log(`Lighthouse, ${runs} runs each, the pages in turn; medians`);
console.log("| preset | | performance | LCP | TBT | accessibility | best practices | SEO |");
console.log("|---|---|---|---|---|---|---|---|");
for (const [preset, byName] of Object.entries(results)) {
  for (const [name, r] of Object.entries(byName)) {
    const score = (category) => median(r.scores[category]).toFixed(0);
    console.log(
      `| ${preset} | ${name} | ${median(r.performance).toFixed(0)} | ${median(r.lcp).toFixed(0)} ms | ` +
        `${median(r.tbt).toFixed(0)} ms | ${score("accessibility")} | ${score("best-practices")} | ${score("seo")} |`,
    );
  }
  // Every run's largest paint, to show how far apart the runs lie.
  for (const [name, r] of Object.entries(byName)) console.log(`${preset}, ${name}: LCP runs ${r.lcp.map(Math.round).join(" ")} ms`);
  for (const [name] of pages.filter(([name]) => name !== "floor")) {
    const [page, floor] = [byName[name], byName.floor];
    console.log(
      `${preset}, ${name}: LCP ${(median(page.lcp) / median(floor.lcp)).toFixed(2)}× the floor's (budget 1.2), ` +
        `TBT ${(median(page.tbt) - median(floor.tbt)).toFixed(0)} ms over it (budget 100)` +
        (baseline && name !== "baseline" ? `; LCP ${(median(page.lcp) / median(byName.baseline.lcp)).toFixed(3)}× the baseline's` : ""),
    );
  }
}
