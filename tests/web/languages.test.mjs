// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in every language Kestrova has, each at its own address: what
// each paints from the first, the link from each to the others, and which
// one the folder's address opens: the one chosen by such a link, else the
// first of the browser's languages that Kestrova has, else German; with
// the setup a link carries, and offline.
import { describe, test } from "node:test";
import assert from "node:assert/strict";
import {
  answerBox,
  coreReady,
  descriptionOf,
  languages,
  names,
  openPage,
  pageUrlOf,
  resultsOf,
  speaking,
  testBrowser,
  testHost,
  typeOver,
} from "./harness.mjs";

const [german] = languages;
const byTag = (tag) => languages.find((language) => language.lang === tag);
const english = byTag("en");
const browser = testBrowser();
const host = testHost();

// The language of the page a tab shows, by its file, and its setup.
const shown = (page) => {
  const address = new URL(page.url());
  return { page: address.pathname.split("/").at(-1), setup: [...address.searchParams] };
};
const texts = (page) =>
  page.evaluate((field) => Object.fromEntries([...document.querySelectorAll(`input[${field}]`)].map((e) => [e.id, e.value])),
                names.field);
const kept = (page) => page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));

// Follows the link to the page in that language and waits for its core.
async function follow(page, { lang, form }) {
  const link = page.getByRole("link", { name: form.language, exact: true });
  assert.equal(await link.getAttribute("lang"), lang);
  await Promise.all([page.waitForURL((url) => url.pathname.endsWith(`/${byTag(lang).page}`)), link.click()]);
  await coreReady(page);
}

describe("each page", () => {
  for (const language of languages) {
    const { lang, form, summary } = language;
    test(`${language.page} paints its texts in its language from the first and draws none of them again`, async () => {
      const context = await browser.newContext(speaking(language));
      // Every text that a script writes anew into what the markup painted.
      // The parser, reading the markup in pieces on a busy machine, may add
      // to a text it has begun: that only lengthens it.
      await context.addInitScript(() => {
        window.redrawn = [];
        new MutationObserver((records) => {
          for (const { type, target, removedNodes, oldValue } of records) {
            const rewritten = type === "characterData" ? !target.data.startsWith(oldValue)
              : [...removedNodes].some((node) => node.nodeType === Node.TEXT_NODE);
            const element = target.nodeType === Node.TEXT_NODE ? target.parentElement : target;
            if (rewritten) window.redrawn.push(`${element?.id || element?.className || element?.nodeName}: ${element?.textContent}`);
          }
        }).observe(document, { subtree: true, childList: true, characterData: true, characterDataOldValue: true });
      });
      const page = await openPage(context, pageUrlOf(language));
      const head = await page.evaluate(() => [document.documentElement.lang, document.title,
        document.querySelector('meta[name="description"]').content]);
      assert.deepEqual(head, [lang, form.caption, summary]);
      for (const row of form.rows.filter(({ kind }) => kind === "label")) {
        assert.equal(await page.locator(`#${row.name}`).textContent(), row.text, row.name);
      }
      for (const field of form.fields) {
        const byRole = page.getByRole("textbox", { name: field.name, exact: true });
        assert.equal(await byRole.getAttribute("id"), field.id);
        assert.equal(await descriptionOf(byRole), `${field.unit} ${field.help}`);
        assert.equal(await byRole.getAttribute("title"), field.toolTip);
      }
      for (const result of Object.values(form.results)) {
        assert.equal(await page.locator(`#${result.id}`).getAttribute("title"), result.toolTip);
      }
      const quiet = await page.evaluate((ids) => ids.map((id) => document.getElementById(id).textContent),
                                        [names.loading, names.newVersion, names.coreFailed]);
      assert.deepEqual(quiet, [form.loading, form.newVersion, form.coreFailed]);
      const others = languages.filter((other) => other !== language);
      assert.deepEqual(await page.getByRole("navigation").getByRole("link").allTextContents(),
                       others.map((other) => other.form.language));
      assert.deepEqual(await page.evaluate(() => window.redrawn), []);
      assert.deepEqual(page.problems, []);
      await context.close();
    });
  }

  test("has the link to the others under the window, in sight on a desktop, after the results on a phone", async () => {
    for (const options of [{ viewport: { width: 820, height: 580 } },
                           { viewport: { width: 320, height: 568 }, isMobile: true, hasTouch: true }]) {
      for (const language of languages) {
        const context = await browser.newContext({ ...options, ...speaking(language) });
        const page = await openPage(context, pageUrlOf(language));
        const window = await page.locator(`.${names.window}`).boundingBox();
        const { height, width } = options.viewport;
        for (const link of await page.getByRole("navigation").getByRole("link").all()) {
          // Under the window and within the screen's width; on a desktop on
          // the screen as the page opens, above the help of every field, and
          // on a phone a target a thumb can hit.
          const box = await link.boundingBox();
          const where = `${JSON.stringify(box)} against ${JSON.stringify(window)}`;
          assert.ok(box.y >= window.y + window.height && box.x >= 0 && box.x + box.width <= width, where);
          if (options.isMobile) {
            assert.ok(box.height >= 48 && box.width >= 48, where);
            continue;
          }
          assert.ok(box.y + box.height <= height, where);
          for (const { id } of language.form.fields) {
            await page.locator(`#${id}`).focus();
            const help = await page.locator(`#${id}-${names.help}`).boundingBox();
            assert.ok(help.y >= box.y + box.height, `${id}'s help ${JSON.stringify(help)} against ${where}`);
          }
        }
        await context.close();
      }
    }
  });
});

describe("the folder's address", () => {
  // Opens the folder's address (with a setup, if given) in a browser that
  // asks for those languages; where it lands, once the page's core is there.
  async function folder(context, setup = "") {
    const page = await openPage(context, `${host.url}/${setup}`, { early: true });
    await page.waitForURL((url) => url.pathname !== "/");
    await coreReady(page);
    return page;
  }

  // The browser's languages, most preferred first, and the page it gets.
  const choices = [
    [["en-US"], english],
    [["en-GB"], english],
    [["de-AT"], german],
    [["fr-FR"], german],
    [["fr-FR", "en-US"], english],
    [["fr-FR", "de-DE", "en-US"], german],
    [["EN"], english],
  ];
  for (const [asked, { page: expected }] of choices) {
    test(`opens ${expected} for a browser that asks for ${asked.join(", ")}`, async () => {
      const context = await browser.newContext();
      const page = await context.newPage();
      // The browser's languages as its settings give them, which a context's
      // locale, one language, cannot.
      const cdp = await context.newCDPSession(page);
      const userAgent = await page.evaluate(() => navigator.userAgent);
      await cdp.send("Emulation.setUserAgentOverride", { userAgent, acceptLanguage: asked.join(",") });
      await page.goto(`${host.url}/`);
      await page.waitForURL((url) => url.pathname !== "/");
      assert.deepEqual(await page.evaluate(() => navigator.languages), asked);
      assert.deepEqual(shown(page), { page: expected, setup: [] });
      await coreReady(page);
      await context.close();
    });
  }

  test("opens the language chosen by the link from then on, in a browser that asks for either", async () => {
    for (const asked of [german, english]) {
      const context = await browser.newContext(speaking(asked));
      const page = await folder(context);
      assert.equal(shown(page).page, asked.page);
      assert.deepEqual(await kept(page), {});
      for (const chosen of [...languages.filter((other) => other !== asked), asked]) {
        if (shown(page).page !== chosen.page) await follow(page, chosen);
        // The page keeps that, and nothing else.
        assert.deepEqual(await kept(page), { [names.chosen]: chosen.lang });
        await page.goto(`${host.url}/`);
        await page.waitForURL((url) => url.pathname !== "/");
        assert.equal(shown(page).page, chosen.page);
        await coreReady(page);
      }
      await context.close();
    }
  });

  test("keeps the setup a link carries, the folder's and a page's, whichever language the browser asks for", async () => {
    const setup = [["TVm", "25"], ["TTF", "200"]];
    const query = `?${new URLSearchParams(setup)}`;
    for (const asked of languages) {
      const context = await browser.newContext(speaking(asked));
      const page = await folder(context, query);
      assert.deepEqual(shown(page), { page: asked.page, setup });
      assert.equal((await texts(page)).TTF, "200");
      const results = await resultsOf(page);
      // A page's link keeps its language, also once another was chosen.
      await page.evaluate(([key, lang]) => localStorage.setItem(key, lang), [names.chosen, asked.lang]);
      for (const other of languages) {
        await page.goto(`${host.url}/${other.page}${query}`);
        await coreReady(page);
        assert.deepEqual(shown(page), { page: other.page, setup });
        assert.deepEqual(await resultsOf(page), results);
      }
      await context.close();
    }
  });

  test("puts only a page's name into the address, whatever the browser keeps as the language chosen", async () => {
    // Where it is none of Kestrova's languages, the browser's own choose.
    const context = await browser.newContext(speaking(english));
    for (const stored of ["", "xx", "constructor", "__proto__", "../kestrova.en.html", "javascript:alert(1)", "en\nde"]) {
      const page = await context.newPage();
      await page.goto(`${host.url}/${german.page}`);
      await page.evaluate(([key, value]) => localStorage.setItem(key, value), [names.chosen, stored]);
      await page.goto(`${host.url}/`);
      await page.waitForURL((url) => url.pathname !== "/");
      assert.deepEqual(shown(page), { page: english.page, setup: [] }, JSON.stringify(stored));
      await page.close();
    }
    await context.close();
  });
});

describe("the link to a page in another language", () => {
  test("takes the setup along, just typed, both ways", async () => {
    const context = await browser.newContext(speaking(german));
    const page = await openPage(context, `${host.url}/${german.page}`);
    await typeOver(page, "TVm", "25");
    const typed = await texts(page);
    const results = await resultsOf(page);
    for (const language of [english, german]) {
      await follow(page, language);
      assert.deepEqual(await texts(page), typed);
      assert.deepEqual(await resultsOf(page), results);
      assert.equal(shown(page).setup.find(([id]) => id === "TVm")[1], "25");
    }
    assert.deepEqual(page.problems, []);
    await context.close();
  });
});

describe("offline", () => {
  test("every page opens and calculates in its language after a visit of one, and so does the folder's address", async () => {
    const context = await browser.newContext(speaking(english));
    try {
      const first = await openPage(context, `${host.url}/${german.page}`);
      await first.waitForFunction(() => navigator.serviceWorker.controller !== null);
      await context.setOffline(true);
      for (const { page: file, form } of languages) {
        const page = await openPage(context, `${host.url}/${file}?TTK=85`);
        assert.deepEqual(await resultsOf(page), [" 43.8 Ncm", " 20.5 Ncm"]);
        await typeOver(page, "TTF", "");
        assert.equal(await answerBox(page), form.boxTexts.zeroDivide);
        await page.goto(`${host.url}/`);
        await page.waitForURL((url) => url.pathname !== "/");
        await coreReady(page);
        assert.equal(shown(page).page, english.page);
        assert.deepEqual(page.problems, []);
      }
    } finally {
      await context.close();
    }
  });
});
