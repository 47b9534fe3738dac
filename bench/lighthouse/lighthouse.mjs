// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lighthouse (npm) in Debian's Chromium against the page and its floor page
// (the same markup, style and diagram without the core), both served from
// 127.0.0.1, alternating in one session: the performance score, the largest
// contentful paint and the total blocking time as medians, and the other
// categories' scores of the page, for the mobile and the desktop preset.
//   node bench/lighthouse/lighthouse.mjs SITE FLOOR [runs]      (default 5)
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import lighthouse from "lighthouse";
import desktopConfig from "lighthouse/core/config/desktop-config.js";
import * as chromeLauncher from "chrome-launcher";
import { chromiumFlags, chromiumPath } from "../../tests/web/chromium.mjs";
import { serve } from "../../tests/web/static_host.mjs";

const [site, floor, runsArgument] = process.argv.slice(2);
const runs = Number(runsArgument ?? 5);
const page = JSON.parse(await readFile(join(site, "../form.json"), "utf8")).page;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const hosts = { page: await serve(site), floor: await serve(floor) };
const address = (host) => `${host.url}/${page}`;
const chrome = await chromeLauncher.launch({ chromePath: chromiumPath, chromeFlags: ["--headless=new", ...chromiumFlags] });

const categories = ["performance", "accessibility", "best-practices", "seo"];
const presets = { mobile: undefined, desktop: desktopConfig };
const results = {};
try {
  for (const [preset, config] of Object.entries(presets)) {
    for (let run = 0; run < runs; ++run) {
      for (const [name, host] of Object.entries(hosts)) {
        const { lhr } = await lighthouse(
          address(host),
          { port: chrome.port, output: "json", logLevel: "error", onlyCategories: categories },
          config,
        );
        const into = ((results[preset] ??= {})[name] ??= { performance: [], lcp: [], tbt: [], scores: {} });
        into.performance.push(lhr.categories.performance.score * 100);
        into.lcp.push(lhr.audits["largest-contentful-paint"].numericValue);
        into.tbt.push(lhr.audits["total-blocking-time"].numericValue);
        for (const category of categories.slice(1)) {
          (into.scores[category] ??= []).push(lhr.categories[category].score * 100);
        }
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
  await chrome.kill();
  for (const host of Object.values(hosts)) await host.close();
}

console.log(`Lighthouse ${runs} runs each, page and floor alternating; medians`);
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
  const page = byName.page;
  const floor = byName.floor;
  console.log(
    `${preset}: LCP ratio ${(median(page.lcp) / median(floor.lcp)).toFixed(2)} (budget 1.2), ` +
      `TBT over the floor ${(median(page.tbt) - median(floor.tbt)).toFixed(0)} ms (budget 100)`,
  );
}
