// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page as a web host serves it and a browser installs and keeps it: every
// icon the platforms ask for, and a new build that arrives whole, even from a
// host that lets browsers keep its files for a day.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import { appendFile, cp, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  answerBox,
  coreReady,
  form,
  inLanguage,
  languages,
  launchProfile,
  names,
  openPage,
  site,
  testBrowser,
  typeOver,
} from "./harness.mjs";
import { serve } from "./static_host.mjs";

const browser = testBrowser();

// The site copied into a folder of the test's own, served by a host that
// sends the given headers.
async function hostedCopy(headers = {}) {
  const folder = await mkdtemp(join(tmpdir(), "kestrova-site-"));
  await cp(site, folder, { recursive: true });
  const host = await serve(folder, headers);
  return {
    folder,
    url: `${host.url}/${form.page}`,
    folderUrl: host.url,
    async close() {
      await host.close();
      await rm(folder, { recursive: true });
    },
  };
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

// From the first script of every page in the context on, counts the times
// a worker takes the page over: the first version's once it is installed,
// a new version's some time after a load, as it updates in the background.
// Its state is "activated" once it has deleted the caches it replaces;
// takenOver waits for both.
async function watchWorkers(context) {
  await context.addInitScript(() => {
    window.takenOver = 0;
    navigator.serviceWorker?.addEventListener("controllerchange", () => window.takenOver++);
  });
}
const takenOver = (page) =>
  page.waitForFunction(() => window.takenOver > 0 && navigator.serviceWorker.controller.state === "activated");

describe("installing", () => {
  // Each language's page installs as an app of its own, which starts in its
  // language, and describes itself and its screenshots in it.
  for (const language of languages) {
    const { lang, page: file, summary, form: spoken } = language;
    test(`Chromium finds nothing missing, and every picture the manifest names has its stated size${inLanguage(language)}`, async () => {
      const host = await hostedCopy();
      const profile = await mkdtemp(join(tmpdir(), "kestrova-profile-"));
      const installer = await launchProfile(profile);
      try {
        const page = await openPage(installer, `${host.folderUrl}/${file}`);
        const cdp = await installer.newCDPSession(page);
        assert.deepEqual((await cdp.send("Page.getInstallabilityErrors")).installabilityErrors, []);
        const { data, errors } = await cdp.send("Page.getAppManifest");
        assert.deepEqual(errors, []);
        const manifest = JSON.parse(data);
        assert.equal(manifest.name, form.name);
        assert.deepEqual([manifest.lang, manifest.start_url, manifest.id], [lang, `./${file}`, `./${file}`]);
        assert.equal(manifest.description, summary);
        assert.ok(manifest.description.length > 20);
        assert.deepEqual(manifest.screenshots.map((s) => s.form_factor).sort(), ["narrow", "wide"]);
        assert.deepEqual(manifest.screenshots.map((s) => s.label).sort(), Object.values(spoken.shownOn).sort());

        const touchIcon = await page.locator('link[rel="apple-touch-icon"]').getAttribute("href");
        const pictures = [
          ...manifest.icons.filter((icon) => icon.sizes !== "any"),
          ...manifest.screenshots,
          { src: touchIcon, sizes: "180x180" },
        ];
        assert.ok(manifest.icons.some((icon) => icon.purpose === "maskable"));
        for (const { src, sizes } of pictures) {
          const measured = await page.evaluate(async (address) => {
            const bitmap = await createImageBitmap(await (await fetch(address)).blob());
            return `${bitmap.width}x${bitmap.height}`;
          }, src);
          assert.equal(measured, sizes, src);
        }
        // The tab's icon.
        const tabIcon = await page.locator('link[rel="icon"]').getAttribute("href");
        const icon = await page.evaluate(async (address) => (await fetch(address)).headers.get("content-type"), tabIcon);
        assert.match(icon, /^image\/svg\+xml/);
        assert.deepEqual(page.problems, []);
      } finally {
        await installer.close();
        await rm(profile, { recursive: true });
        await host.close();
      }
    });
  }

  test("the icons a launcher cuts to shape keep the drawing inside the safe zone", async () => {
    const host = await hostedCopy();
    const page = await openPage(await browser.newContext(), host.url);
    const maskable = JSON.parse(await readFile(join(site, "manifest.webmanifest"), "utf8")).icons.find(
      (icon) => icon.purpose === "maskable",
    ).src;
    for (const icon of [maskable, "apple-touch-icon.png"]) {
      // Every pixel outside the circle of 40 % of the size around the centre
      // is the plate's colour, the corner's.
      const outside = await page.evaluate(async (address) => {
        const image = new Image();
        image.src = address;
        await image.decode();
        const size = image.naturalWidth;
        const canvas = new OffscreenCanvas(size, size);
        const context = canvas.getContext("2d");
        context.drawImage(image, 0, 0);
        const pixels = context.getImageData(0, 0, size, size).data;
        const plate = pixels.slice(0, 4).join();
        let drawn = 0;
        for (let y = 0; y < size; ++y) {
          for (let x = 0; x < size; ++x) {
            const inside = Math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) <= 0.4 * size;
            const at = (y * size + x) * 4;
            if (!inside && pixels.slice(at, at + 4).join() !== plate) ++drawn;
          }
        }
        return { plate, drawn };
      }, icon);
      assert.equal(outside.drawn, 0, `${icon}: ${outside.drawn} pixels of the drawing outside the safe zone`);
      assert.notEqual(outside.plate.split(",")[3], "0", `${icon}: a plate, not transparency`);
    }
    await page.context().close();
    await host.close();
  });
});

describe("the content policy", () => {
  // Everything the page does, opened from disk and served: the start, a
  // result, a box, a pasted text; no violation of its policy, and not one
  // message on the console.
  for (const where of ["from disk", "served"]) {
    test(`nothing breaks it, ${where}`, async () => {
      const host = where === "served" ? await hostedCopy() : null;
      const context = await browser.newContext();
      try {
        await context.addInitScript(() => {
          window.violations = [];
          document.addEventListener("securitypolicyviolation", (event) =>
            window.violations.push(`${event.violatedDirective} ${event.blockedURI}`),
          );
        });
        await context.grantPermissions(["clipboard-read", "clipboard-write"]);
        const page = await context.newPage();
        const messages = [];
        page.on("console", (message) => messages.push(`${message.type()}: ${message.text()}`));
        page.on("pageerror", (error) => messages.push(`page error: ${error.message}`));
        await page.goto(host ? host.url : `file://${site}/${form.page}`);
        await coreReady(page);
        assert.ok(await page.evaluate(() => document.querySelector('meta[http-equiv="Content-Security-Policy"]')));
        await typeOver(page, "TTK", "85");
        await typeOver(page, "TTF", "");
        await answerBox(page);
        await page.evaluate(() => navigator.clipboard.writeText("7.5\n"));
        await page.locator("#TSH").focus();
        await page.keyboard.press("Control+A");
        await page.keyboard.press("Control+V");
        if (host) await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
        assert.deepEqual(await page.evaluate(() => window.violations), []);
        assert.deepEqual(messages, []);
      } finally {
        await context.close();
        await host?.close();
      }
    });
  }
});

describe("updating", () => {
  test("a new build on a host that lets browsers keep files for a day arrives whole by the second load", async () => {
    const month = new Date(Date.now() - 30 * 24 * 3600 * 1000).toUTCString();
    const host = await hostedCopy({ "cache-control": "max-age=86400", "last-modified": month });
    const context = await browser.newContext();
    await watchWorkers(context);
    try {
      const page = await openPage(context, host.url);
      await takenOver(page);
      const [first] = await cacheNames(page);
      assert.equal(await page.getByText(form.newVersion, { exact: true }).isVisible(), false);

      // A new build into the same folder: another script, and a worker with
      // another cache.
      await appendFile(join(host.folder, "kestrova.js"), '\nperformance.mark("kestrova-new-build");\n');
      const worker = join(host.folder, "sw.js");
      await writeFile(worker, (await readFile(worker, "utf8")).replace(/-[0-9a-f]{12}"/, '-0000000000ff"'));

      const newBuild = () => page.evaluate(() => performance.getEntriesByName("kestrova-new-build").length > 0);
      await page.reload();
      await coreReady(page);
      assert.equal(await newBuild(), false, "the page that was open when the new build came stays as it was");
      await takenOver(page);
      assert.ok(!(await cacheNames(page)).includes(first), first);
      // It says so, quietly, and goes on as it is.
      await page.getByText(form.newVersion, { exact: true }).waitFor({ state: "visible" });
      assert.equal(await newBuild(), false);
      await page.reload();
      await coreReady(page);
      assert.equal(await newBuild(), true, "the second load runs the new files");
      const [kept, ...more] = await cacheNames(page);
      assert.deepEqual(more, []);
      assert.match(kept, /-0000000000ff$/);
      assert.deepEqual(page.problems, []);
    } finally {
      await context.close();
      await host.close();
    }
  });

  test("the worker keeps every file the page asks for, and nothing else that lies in the folder", async () => {
    const host = await hostedCopy();
    await writeFile(join(host.folder, "stray.txt"), "not the page's");
    const context = await browser.newContext();
    // What the page and the browser for it ask of the host (the worker's own
    // fetches aside), from the first load to an error box: the markup, the
    // drawing, the tab's icon, the scripts, the core, the box's style and
    // stop sign.
    const asked = new Set();
    context.on("request", (request) => request.serviceWorker() || asked.add(new URL(request.url()).pathname.slice(1)));
    try {
      const page = await openPage(context, host.url);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      await typeOver(page, "TTF", "");
      await answerBox(page);
      const kept = await page.evaluate(async () => {
        const [name] = await caches.keys();
        const requests = await (await caches.open(name)).keys();
        return requests.map((request) => new URL(request.url).pathname.slice(1));
      });
      assert.deepEqual([...asked].filter((file) => !kept.includes(file)), []);
      assert.ok(asked.has("icon.svg") && asked.has("stop.svg"), [...asked].join());
      assert.ok(!kept.includes("stray.txt"));
      for (const file of [form.page, "kestrova.js", "box.css", "stop.svg", "diagram.svg", "manifest.webmanifest"]) {
        assert.ok(kept.includes(file), file);
      }
    } finally {
      await context.close();
      await host.close();
    }
  });
});

describe("the worker's caches", () => {
  test("a new version deletes the caches of the versions before, and no other page's of the host", async () => {
    const host = await hostedCopy();
    const origin = new URL(host.url).origin;
    // A copy of the page in another folder of the host, visited first: its
    // worker keeps its own cache. And, made by hand, a cache of an older
    // version of the page here and one of another app on the host.
    await cp(site, join(host.folder, "other"), { recursive: true });
    const older = `kestrova ${origin}/ 0000000000ff`;
    const app = `workbox-precache-v2-${origin}/`;
    const context = await browser.newContext();
    await watchWorkers(context);
    try {
      const copy = await openPage(context, `${origin}/other/${form.page}`);
      await takenOver(copy);
      const [copyCache] = await cacheNames(copy);
      assert.match(copyCache, new RegExp(`^kestrova ${origin}/other/ `));
      await copy.evaluate((made) => Promise.all(made.map((name) => caches.open(name))), [older, app]);

      const page = await openPage(context, host.url);
      await takenOver(page);
      const worker = await readFile(join(host.folder, "sw.js"), "utf8");
      const own = `kestrova ${origin}/ ${worker.match(/OURS \+ "(.+?)"/)[1]}`;
      assert.deepEqual((await cacheNames(page)).sort(), [app, copyCache, own].sort());
      assert.deepEqual([...copy.problems, ...page.problems], []);
    } finally {
      await context.close();
      await host.close();
    }
  });
});
