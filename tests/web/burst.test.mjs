// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys that come faster than the page answers them: a fast typist's
// rollover, a barcode-like burst, an automation tool, a slow phone. Each
// burst goes to the browser at once, with no key waiting for the one before,
// on a CPU slowed as a cheap phone's is; the keys land as they would on the
// desktop, where they wait in one queue: a key after the error box closes
// goes where the box left the focus or where the keys since moved it, one
// typed while the box is open reaches no field, and what is typed before the
// core is there is answered once it is. KESTROVA_BURST_ROUNDS sets how many
// times in a row each must hold.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import {
  boxTexts,
  coreReady,
  form,
  holdCore,
  names,
  openPage,
  pageUrl,
  resultsOf,
  serve,
  storedResults,
  testBrowser,
} from "./harness.mjs";

const kRounds = Number(process.env.KESTROVA_BURST_ROUNDS ?? 1);
const kSlower = [6, 20];
const kStoredTexts = Object.fromEntries(form.fields.map((f) => [f.id, f.text]));
const { zeroDivide: kZeroDivide, invalidOp: kInvalidOp } = boxTexts;

// Each burst: the field it starts in, its keys, and then how many boxes the
// keys closed, the box still open, the fields' texts that changed and where
// the focus is with what is selected (once the open box is answered).
const kAroundTheBox = [
  {
    what: "in the control horn Delete, then Enter, Shift+Tab, Delete",
    from: "TRH",
    keys: ["Control+A", "Delete", "Enter", "Shift+Tab", "Delete"],
    closed: 1, box: kInvalidOp, texts: { TRH: "", TSH: "" }, focus: ["TSH", 0, 0],
  },
  {
    what: "the chord emptied, Enter, 200, Tab, 50",
    from: "TTF",
    keys: ["Control+A", "Delete", "Enter", ..."200", "Tab", ..."50"],
    closed: 1, box: null, texts: { TTF: "200", TTK: "50" }, focus: ["TTK", 2, 2],
  },
  {
    what: "the chord emptied, 9 while the box is open, Escape, Shift+Tab, 25",
    from: "TTF",
    keys: ["Control+A", "Delete", "9", "Escape", "Shift+Tab", ..."25"],
    closed: 1, box: kZeroDivide, texts: { TTF: "", TVm: "2" }, focus: ["TVm", 1, 1],
  },
];
// Typed before the core is there, each change answered once it is: the
// chord emptied and a control surface of 5 (two boxes); once the first box
// is there, the rest.
const kWhileLoading = [
  {
    what: "the chord emptied, Tab, 5 before the core; Enter, Enter, Shift+Tab, 200, Tab, 50 at its first box",
    from: "TTF",
    early: ["Control+A", "Delete", "Tab", "5"],
    keys: ["Enter", "Enter", "Shift+Tab", ..."200", "Tab", ..."50"],
    closed: 2, box: null, texts: { TTF: "200", TTK: "50" }, focus: ["TTK", 2, 2],
  },
];

// The keys as Chromium's input takes them, with the modifiers held for a
// chord ("Shift+Tab").
const kNamed = {
  Enter: { key: "Enter", code: "Enter", windowsVirtualKeyCode: 13, text: "\r" },
  Escape: { key: "Escape", code: "Escape", windowsVirtualKeyCode: 27 },
  Tab: { key: "Tab", code: "Tab", windowsVirtualKeyCode: 9 },
  Delete: { key: "Delete", code: "Delete", windowsVirtualKeyCode: 46 },
  Shift: { key: "Shift", code: "ShiftLeft", windowsVirtualKeyCode: 16, location: 1, modifier: 8 },
  Control: { key: "Control", code: "ControlLeft", windowsVirtualKeyCode: 17, location: 1, modifier: 2 },
  A: { key: "a", code: "KeyA", windowsVirtualKeyCode: 65 },
};
const keyOf = (name) =>
  kNamed[name] ?? { key: name, code: `Digit${name}`, windowsVirtualKeyCode: name.charCodeAt(0), text: name };

function keyEvents(chord) {
  const held = chord.split("+").map(keyOf);
  const key = held.pop();
  const events = [];
  let modifiers = 0;
  const { modifier, ...plain } = key;
  for (const { modifier, ...down } of held) {
    modifiers |= modifier;
    events.push({ ...down, type: "rawKeyDown", modifiers });
  }
  // A chord with Control types no text.
  const text = modifiers & kNamed.Control.modifier ? undefined : plain.text;
  events.push({ ...plain, type: text ? "keyDown" : "rawKeyDown", modifiers, text, unmodifiedText: text });
  events.push({ ...plain, type: "keyUp", modifiers, text: undefined });
  for (const { modifier, ...up } of held.reverse()) {
    modifiers &= ~modifier;
    events.push({ ...up, type: "keyUp", modifiers });
  }
  return events;
}

// Sends the keys all at once, each event handed to the browser without
// waiting for the one before; done once the page has taken every one.
function burst(cdp, keys) {
  return Promise.all(keys.flatMap(keyEvents).map((event) => cdp.send("Input.dispatchKeyEvent", event)));
}

// What the keys left: how many boxes closed (each box's close event counted
// from the page's first script on), the open box's text, the texts, the
// results, and the field with the focus and its selection.
async function outcome(page) {
  const seen = await page.evaluate((box) => {
    const dialog = document.getElementById(box);
    const field = document.activeElement;
    return {
      closed: window.boxesClosed,
      box: dialog.open ? dialog.querySelector("p").textContent : null,
      texts: Object.fromEntries([...document.querySelectorAll("input[data-field]")].map((e) => [e.id, e.value])),
      focus: field.matches("input[data-field]") ? [field.id, field.selectionStart, field.selectionEnd] : null,
    };
  }, names.box);
  return { ...seen, results: await resultsOf(page) };
}

const browser = testBrowser();
const kContext = { viewport: { width: 1024, height: 640 } };

async function newContext() {
  const context = await browser.newContext(kContext);
  context.setDefaultTimeout(30000);
  await context.addInitScript(() => {
    window.boxesClosed = 0;
    addEventListener("close", (event) => event.target.localName === "dialog" && window.boxesClosed++, true);
  });
  return context;
}

// The results of the texts, typed one by one with time to answer each.
async function resultsOfTexts(texts) {
  const context = await newContext();
  const page = await openPage(context);
  for (const [id, text] of Object.entries(texts)) await page.locator(`#${id}`).fill(text);
  const results = await resultsOf(page);
  await context.close();
  return results;
}

// Waits until the keys have closed their boxes and the page has answered
// the last, then holds what they left against the burst's row; answers the
// box still open and holds where the focus goes.
async function holds(page, row, expected) {
  const done = ({ closed, open }) => window.boxesClosed === closed && document.querySelector("dialog").open === open;
  await page.waitForFunction(done, { closed: row.closed, open: row.box !== null }).catch(() => {});
  assert.deepEqual(await outcome(page), {
    closed: row.closed,
    box: row.box,
    texts: { ...kStoredTexts, ...row.texts },
    focus: row.box ? null : row.focus,
    results: expected,
  });
  if (!row.box) return;
  await page.keyboard.press("Enter");
  await page.waitForFunction((closed) => window.boxesClosed === closed, row.closed + 1);
  const { focus } = await outcome(page);
  assert.deepEqual(focus, row.focus);
}

const expectedResults = (row) => (row.box ? storedResults : resultsOfTexts(row.texts));

for (const slower of kSlower) {
  describe(`keys at once, on a CPU ${slower} times slower`, () => {
    for (const row of kAroundTheBox) {
      test(`${row.what} (${kRounds} in a row)`, async () => {
        const expected = await expectedResults(row);
        const context = await newContext();
        const page = await openPage(context);
        const cdp = await context.newCDPSession(page);
        for (let round = 0; round < kRounds; ++round) {
          if (round > 0) {
            await page.goto(pageUrl);
            await coreReady(page);
          }
          await cdp.send("Emulation.setCPUThrottlingRate", { rate: slower });
          await page.locator(`#${row.from}`).focus();
          await burst(cdp, row.keys);
          await holds(page, row, expected);
          await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
        }
        assert.deepEqual(page.problems, []);
        await context.close();
      });
    }

    describe("while the core loads", () => {
      let host;
      before(async () => {
        host = await serve();
      });
      after(async () => {
        await host.close();
      });

      for (const row of kWhileLoading) {
        test(`${row.what} (${kRounds} in a row)`, async () => {
          const expected = await expectedResults(row);
          for (let round = 0; round < kRounds; ++round) {
            const context = await newContext();
            const release = await holdCore(context);
            const page = await openPage(context, `${host.url}/${form.page}`, { early: true });
            const cdp = await context.newCDPSession(page);
            await cdp.send("Emulation.setCPUThrottlingRate", { rate: slower });
            await page.locator(`#${row.from}`).focus();
            await burst(cdp, row.early);
            assert.equal(await page.evaluate((ready) => performance.getEntriesByName(ready).length, names.ready), 0);
            release();
            await page.getByRole("alertdialog").waitFor();
            await burst(cdp, row.keys);
            await holds(page, row, expected);
            assert.deepEqual(page.problems, []);
            await context.close();
          }
        });
      }
    });
  });
}
