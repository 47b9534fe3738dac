// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Kestrova's page in real headless Chromium: what a person sees, types and
// hears on a desktop, from disk and from a web host, online and offline.
// (On a phone: phone.test.mjs; opened with a link or before its core is
// there: start.test.mjs.)
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { cp, mkdtemp, rename, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  answerBox,
  boxOf,
  boxTexts,
  coreReady,
  descriptionOf,
  form,
  hingeOf,
  inLanguage,
  languages,
  names,
  openPage,
  pageUrlOf,
  resultsOf,
  serve,
  servoOf,
  site,
  speaking,
  storedResults,
  testBrowser,
  typeOver,
} from "./harness.mjs";

const kCaption = form.caption;
const { zeroDivide: kZeroDivide, overflow: kOverflow } = boxTexts;
const [kInputError] = form.faultExamples.find((example) => example.what.includes("then typing 2")).results;

// The fields in tab order, with their names and descriptions (the unit and
// the help) as a screen reader hears them and their stored texts, as the
// window's description has them.
const kFields = form.fields.map((f) => [f.id, f.name, `${f.unit} ${f.help}`, f.text]);
const kStored = storedResults;

const browser = testBrowser();
let context;
let page;

async function fresh(options = {}) {
  if (context) await context.close();
  const { url, ...contextOptions } = options;
  context = await browser.newContext({ viewport: { width: 1024, height: 640 }, ...contextOptions });
  context.setDefaultTimeout(5000);
  page = await openPage(context, url);
  return page;
}

const field = (id) => page.locator(`#${id}`);
const hinge = () => hingeOf(page);
const servo = () => servoOf(page);
const results = () => resultsOf(page);
const box = () => boxOf(page);

// Counts the runs from now on: each change of a field is one input event,
// one run.
async function countRuns() {
  await page.evaluate(() => {
    if (window.runs === undefined) document.addEventListener("input", () => window.runs++, true);
    window.runs = 0;
  });
  return () => page.evaluate(() => window.runs);
}

describe("the page from disk", () => {
  test("starts as the window does", async () => {
    await fresh();
    assert.equal(await page.title(), kCaption);
    assert.deepEqual(await results(), kStored);
    assert.equal(await page.evaluate(() => document.activeElement.id), kFields[0][0]);
    assert.equal(await page.evaluate(() => getSelection().toString()), kFields[0][3]);
    for (const [id, name, description, text] of kFields) {
      const byRole = page.getByRole("textbox", { name, exact: true });
      assert.equal(await byRole.getAttribute("id"), id);
      assert.equal(await byRole.inputValue(), text);
      assert.equal(await descriptionOf(byRole), description);
      assert.equal(await byRole.getAttribute("title"), form.fields.find((f) => f.id === id).toolTip);
      // A full keyboard, with ".", not a decimal keypad (whose "," ends the number).
      assert.equal(await byRole.evaluate((e) => e.inputMode), "");
    }
    // The captions name their fields: a click on one enters its field.
    await page.getByText("Speed [m/s] :").click();
    assert.equal(await page.evaluate(() => document.activeElement.id), "TVm");
    await page.getByText("Ca :").click();
    assert.equal(await page.evaluate(() => document.activeElement.id), "TCa");
    assert.equal(await hinge().getAttribute("title"), form.results.hinge.toolTip);
    assert.equal(await servo().getAttribute("title"), form.results.servo.toolTip);
    const look = await page.evaluate(() => {
      const style = (id) => getComputedStyle(document.getElementById(id));
      return {
        ground: style("Kestrova").backgroundColor,
        ink: style("Lab_MR").color,
        weight: style("Lab_MR").fontWeight,
        diagram: document.getElementById("Image1").naturalWidth,
      };
    });
    assert.deepEqual(look, { ground: "rgb(192, 192, 192)", ink: "rgb(0, 0, 255)", weight: "700", diagram: 402 });
    assert.deepEqual(page.problems, []);
  });

  test("Tab and Shift+Tab go through the fields in order, each entered with its text selected", async () => {
    await fresh();
    for (const [id, , , text] of kFields.slice(1)) {
      await page.keyboard.press("Tab");
      assert.equal(await page.evaluate(() => document.activeElement.id), id);
      assert.equal(await page.evaluate(() => getSelection().toString()), text);
    }
    await page.keyboard.press("Shift+Tab");
    assert.equal(await page.evaluate(() => document.activeElement.id), "TSH");
    assert.equal(await page.evaluate(() => getSelection().toString()), "7.5");
  });

  test("typing 200 over 170 runs three times, the first two with Eingabefehler", async () => {
    await fresh();
    const runs = await countRuns();
    await page.keyboard.press("Tab");
    await page.keyboard.type("2");
    assert.deepEqual(await results(), [kInputError, kInputError]);
    await page.keyboard.type("0");
    assert.deepEqual(await results(), [kInputError, kInputError]);
    await page.keyboard.type("0");
    assert.equal(await field("TTF").inputValue(), "200");
    assert.deepEqual(await results(), [" 11.8 Ncm", "  5.5 Ncm"]);
    assert.equal(await runs(), 3);
  });

  test("a decimal comma ends the number: 0,5 reads as 0", async () => {
    await fresh();
    await typeOver(page, "TCa", "0,5");
    assert.deepEqual(await results(), ["  8.6 Ncm", "  4.0 Ncm"]);
    assert.equal(await field("TCa").inputValue(), "0,5"); // never corrected
  });

  // The examples every front end's tests type: each edit selects a field's
  // text and types over it, key by key; the results are those of the last
  // sound run. In every language, with its box's texts.
  for (const language of languages) {
    for (const { what, edits, results: kept } of language.form.faultExamples) {
      const messages = edits.map(([, , message]) => message).filter(Boolean);
      test(`${what}: ${messages.join(", ")}${inLanguage(language)}`, async () => {
        await fresh({ url: pageUrlOf(language), ...speaking(language) });
        const seen = [];
        for (const [id, text] of edits) {
          await typeOver(page, id, text);
          assert.equal(await field(id).inputValue(), text); // kept as typed
          if (!(await box().isVisible())) continue;
          assert.equal(await page.evaluate((id) => document.getElementById(id).matches(":modal"), names.box), true);
          assert.equal(await page.locator(`#${names.boxCaption}`).textContent(), "kestrova");
          assert.equal(await box().getByRole("button").count(), 1);
          // While it is open, the fields take no input.
          const before = await results();
          const speed = await field("TVm").boundingBox();
          await page.mouse.click(speed.x + 5, speed.y + 5);
          await page.keyboard.type("9");
          assert.equal(await field("TVm").inputValue(), id === "TVm" ? text : "39");
          assert.deepEqual(await results(), before);
          seen.push(await answerBox(page));
          assert.equal(await page.evaluate(() => document.activeElement.id), id); // back to the field
        }
        assert.deepEqual(seen, messages);
        assert.deepEqual(await results(), kept);
        assert.deepEqual(page.problems, []);
      });
    }
  }

  test("a long result grows its label to the right", async () => {
    await fresh();
    const before = await hinge().boundingBox();
    await typeOver(page, "TVm", "1000000");
    assert.deepEqual(await results(), ["7588327374.3 Nc", "3557028456.7 Nc"]);
    const grown = await hinge().boundingBox();
    assert.equal(grown.x, before.x);
    assert.ok(grown.width > before.width * 1.4, `${grown.width} against ${before.width}`);
    const tip = (await hinge().getAttribute("title")).split("\n");
    assert.deepEqual(tip.slice(0, 2), ["Für Servo-Datenblätter:", "773794045.29 kg·cm, 10745979812.19 oz·in"]);
  });

  test("a pasted or dropped text keeps its first line", async () => {
    await fresh();
    await context.grantPermissions(["clipboard-read", "clipboard-write"]);
    // Something to drag a text from, as from another program.
    await page.evaluate(() => {
      const source = document.createElement("div");
      source.id = "source";
      source.draggable = true;
      source.textContent = "Text";
      source.style.cssText = "position: fixed; left: 0; bottom: 0; width: 60px; height: 20px";
      source.addEventListener("dragstart", (event) => event.dataTransfer.setData("text/plain", window.dragged));
      document.body.append(source);
    });
    // The examples the desktop window's tests paste too; each gives the
    // results of its kept text typed.
    for (const [text, kept] of form.firstLineExamples) {
      await typeOver(page, "TSH", kept);
      const typed = await results();
      await typeOver(page, "TSH", "10");
      let runs = await countRuns();
      await page.evaluate((pasted) => navigator.clipboard.writeText(pasted), text);
      await field("TSH").focus();
      await page.keyboard.press("Control+A");
      await page.keyboard.press("Control+V");
      assert.equal(await field("TSH").inputValue(), kept);
      assert.equal(await runs(), 1);
      assert.deepEqual(await results(), typed);

      await typeOver(page, "TSH", "");
      runs = await countRuns();
      await page.evaluate((dragged) => (window.dragged = dragged), text);
      await page.locator("#source").dragTo(field("TSH"));
      await page.waitForFunction(() => window.runs > 0); // the drop has landed
      assert.equal(await field("TSH").inputValue(), kept);
      assert.equal(await runs(), 1);
      assert.deepEqual(await results(), typed);
    }
  });

  // The browser cuts a text of one line itself; the page cuts the first
  // line of several, counting the selection it replaces as gone.
  for (const [what, lines] of [["", ""], [", the first of two lines,", "\n7"]]) {
    test(`a megabyte pasted over a field's text${what} is cut to its length and answered with one box`, async () => {
      await fresh();
      await context.grantPermissions(["clipboard-read", "clipboard-write"]);
      await page.evaluate((text) => navigator.clipboard.writeText(text), "7".repeat(1 << 20) + lines);
      await field("TBK").focus();
      await page.keyboard.press("Control+A");
      await page.keyboard.press("Control+V");
      assert.equal(await answerBox(page), kOverflow);
      const kept = await field("TBK").inputValue();
      assert.equal(kept.length, form.fieldMaxLength);
      assert.match(kept, /^7+$/);
      assert.deepEqual(await results(), kStored);
    });
  }

  test("any text in any field ends in two results or one box, with nothing thrown", async () => {
    await fresh();
    const texts = ["", " ", "-", ".", "1e999999999", "9".repeat(5000), "\u0000", "😀", "\ud800", "٣", "1e-400",
                   "\u00a039", "0x10", "Infinity", "NaN", "-0", "<b>", "7.5 ", "1e308", "-1e308"];
    for (const [id] of kFields) {
      for (const text of texts) {
        const before = await results();
        await field(id).fill(text);
        if (await box().isVisible()) {
          await answerBox(page);
          assert.deepEqual(await results(), before);
        }
      }
      await field(id).fill(kFields.find((f) => f[0] === id)[3]);
      if (await box().isVisible()) await answerBox(page);
    }
    assert.deepEqual(page.problems, []);
  });

  test("shows what to type in the field that has the focus, in a strip under the window", async () => {
    await fresh();
    const window = await page.locator("#Kestrova").boundingBox();
    for (const [i, shown] of form.fields.entries()) {
      if (i > 0) await page.keyboard.press("Tab");
      for (const f of form.fields) {
        const help = page.getByText(f.help, { exact: true });
        assert.equal(await help.isVisible(), f === shown, `${f.id}'s help while ${shown.id} has the focus`);
      }
      const help = page.getByText(shown.help, { exact: true });
      assert.equal(await help.innerText(), shown.help);
      const strip = await help.boundingBox();
      assert.ok(strip.y >= window.y + window.height - 1 && strip.y + strip.height <= 640, `${shown.id}'s help`);
    }
    // The phone's list and its notes under the results are not there.
    for (const text of [...form.fields.map((f) => f.name), form.results.hinge.note, form.results.servo.note]) {
      assert.equal(await page.getByText(text, { exact: true }).isVisible(), false, text);
    }
  });

  test("a field's help follows the texts it speaks of, in the strip and to a screen reader", async () => {
    await fresh();
    // Ca's rule of thumb, at a deflection other than the stored one.
    const { edits, line } = form.helpExamples.find((e) => e.row === "TCa" && e.where === "tip" && e.edits.length > 0);
    for (const [id, text] of edits) await typeOver(page, id, text);
    await field("TCa").focus();
    assert.ok((await page.locator(`#TCa-${names.help}`).innerText()).split("\n").includes(line));
    assert.ok((await descriptionOf(field("TCa"))).includes(line));
  });

  for (const key of ["Enter", "Space"]) {
    test(`after a click on the box's backdrop, ${key} still presses OK`, async () => {
      await fresh();
      await typeOver(page, "TTF", "");
      await page.mouse.click(5, 5); // beside the box
      assert.equal(await box().isVisible(), true);
      await page.keyboard.press(key);
      await box().waitFor({ state: "hidden" });
      assert.equal(await page.evaluate(() => document.activeElement.id), "TTF");
      assert.deepEqual(await results(), kStored);
    });
  }

  test("the box's caption is the title of the page's file", async () => {
    const copy = await mkdtemp(join(tmpdir(), "kestrova-"));
    try {
      await cp(site, copy, { recursive: true });
      await rename(join(copy, "kestrova.html"), join(copy, "MEIN.Rechner.html"));
      await fresh({ url: `file://${copy}/MEIN.Rechner.html` });
      await typeOver(page, "TTF", "");
      assert.equal(await page.locator(`#${names.boxCaption}`).textContent(), "Mein");
    } finally {
      await rm(copy, { recursive: true });
    }
  });
});

describe("the page from a web host", () => {
  let host;
  before(async () => {
    host = await serve();
  });
  after(async () => {
    await host.close();
  });

  test("each page's first answer fits in a new connection's first round trip", async () => {
    // Ten segments of 1,460 bytes go before the first acknowledgement: a
    // page that needs more waits a whole round trip longer for its drawing
    // on a slow line. Only the drawing follows in that trip's time.
    for (const { page: file } of languages) {
      const answer = await fetch(`${host.url}/${file}`);
      const headers = [...answer.headers].reduce((bytes, [name, value]) => bytes + name.length + value.length + 4, 17);
      const body = (await answer.arrayBuffer()).byteLength;
      assert.ok(headers + body <= 10 * 1460, `${file}: ${headers} bytes of headers and ${body} of markup`);
    }
  });

  test("keeps working offline after the first visit, with every file it asks for", async () => {
    await fresh({ url: `${host.url}/kestrova.html` });
    // The service worker has kept the files and answers for the page.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await context.setOffline(true);
    // The browser's own requests too, such as the tab's icon; but not one
    // it gives up itself as it leaves a page (the folder's address leads on
    // at once).
    const failed = [];
    context.on("requestfailed", (request) => {
      const why = request.failure().errorText;
      if (why !== "net::ERR_ABORTED") failed.push(`${request.url()}: ${why}`);
    });
    await page.reload();
    await coreReady(page);
    await typeOver(page, "TTK", "85");
    assert.deepEqual(await results(), [" 43.8 Ncm", " 20.5 Ncm"]);
    await typeOver(page, "TTF", "");
    assert.equal(await answerBox(page), kZeroDivide);
    await page.goto(`${host.url}/kestrova.html?TTK=85`); // a link keeps its setup offline too
    await coreReady(page);
    assert.equal(await field("TTK").inputValue(), "85");
    assert.deepEqual(await results(), [" 43.8 Ncm", " 20.5 Ncm"]);
    await page.goto(`${host.url}/`); // the address of the folder leads to the page
    await coreReady(page);
    assert.equal(await page.title(), kCaption);
    assert.deepEqual(failed, []);
    await context.setOffline(false);
  });
});
