import { launch, openPage, typeOver } from "./harness.mjs";
const browser = await launch();
for (let i = 0; i < 3; i++) {
  const context = await browser.newContext({ viewport: { width: 320, height: 568 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
  const page = await openPage(context);
  await typeOver(page, "TCa", "0,5");
  await page.evaluate(() => document.activeElement.blur());
  const a = await page.evaluate(() => scrollY);
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  const b = await page.evaluate(() => scrollY);
  console.log(process.env.KESTROVA_SITE.includes("fresh") ? "main" : "35", a, b);
  await context.close();
}
await browser.close();
