// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the page as a person sees it: on a desktop and on a phone.
//   node tests/web/screenshot.mjs OUTPUT-DIR
import { join } from "node:path";
import { launch, openPage } from "./harness.mjs";

const out = process.argv[2] ?? ".";
const browser = await launch();
const screens = [
  ["page.png", { viewport: { width: 820, height: 520 } }],
  ["page-phone.png", { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true }],
];
for (const [file, options] of screens) {
  const context = await browser.newContext(options);
  const page = await openPage(context);
  await page.screenshot({ path: join(out, file) });
  console.log(join(out, file));
  await context.close();
}
await browser.close();
