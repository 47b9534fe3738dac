import { join } from "node:path";
import { launch, openPage, typeOver } from "./harness.mjs";
const out = process.argv[2];
const phone = (width, height, deviceScaleFactor = 1) => ({ viewport: { width, height }, deviceScaleFactor, isMobile: true, hasTouch: true });
const typing = (...edits) => async (page) => {
  for (const [id, text] of edits) await typeOver(page, id, text);
  await page.evaluate(() => document.activeElement.blur());
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
};
const desk = { viewport: { width: 820, height: 580 } };
const desk2 = { viewport: { width: 1024, height: 640 }, deviceScaleFactor: 2 };
const cases = [["start"], ["comma", ["TCa", "0,5"]], ["d30", ["Teta", "30"]], ["d25", ["Teta", "25"]], ["long", ["TVm", "1000000"], ["Teta", "30"]], ["two", ["TCa", "0,5"], ["TSH", "7.5 "]]];
const screens = [];
for (const [name, ...edits] of cases) {
  screens.push([`desk-${name}.png`, desk, typing(...edits)], [`desk2-${name}.png`, desk2, typing(...edits)], [`phone-${name}.png`, phone(390, 844, 2), typing(...edits)], [`p320-${name}.png`, phone(320, 568), typing(...edits)]);
}
const browser = await launch();
for (const [file, options, act] of screens) {
  const context = await browser.newContext(options);
  const page = await openPage(context);
  await act?.(page);
  await page.screenshot({ path: join(out, file) });
  await context.close();
}
await browser.close();
