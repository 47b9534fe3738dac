// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool: renders the page in each of its languages from the window as
// form/ exports it in that language (form.json, form.<tag>.json), so that
// every place, text, caption, help text and colour of each page is the
// desktop window's own, and nothing of the window is decided here. Writes
// into the site each page's markup (its style sheet and first script inside
// it, each allowed by its hash) and manifest, the folder's address, which
// opens the page in the browser's language, the script of every page and
// the style sheets it links (the error box's and the notes'); beside the
// site, the benchmarks' floor page and the icon on its plate. Names of
// elements come from page_names.mjs; the pages and the names of the site's
// files from the build, which lists them once (pages.json: each language's
// tag, page, data, manifest, description and screenshots, German first).
//   node render_page.mjs --pages PAGES.json --folder INDEX --site S --floor F --plate P --icon I
//                        --core C --core-module M --core-from-disk D --esbuild E
//                        --script JS --touch-icon PNG --sheet CSS ...
//   node render_page.mjs --embed CORE.wasm --out CORE-FROM-DISK.js
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { parseArgs } from "node:util";
import { names } from "./page_names.mjs";

const here = new URL(".", import.meta.url);
const source = (file) => readFileSync(new URL(file, here), "utf8");
const given = ["pages", "folder", "site", "floor", "plate", "icon", "core", "core-module", "core-from-disk",
               "esbuild", "embed", "out", "script", "touch-icon"];
const { values: options } = parseArgs({
  options: {
    ...Object.fromEntries(given.map((name) => [name, { type: "string" }])),
    sheet: { type: "string", multiple: true },
  },
});

// One escaping helper for each context a value is written into.
const special = (pattern, escape) => (value) => String(value).replace(pattern, escape);
// An element's text; a line break stays a line break.
const text = special(/[&<>]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;" })[c]);
// An attribute's value, in double quotes; a line break in a tooltip stays one.
const attribute = special(/[&<>"\n]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;", "\n": "&#10;" })[c]);
// A value in a script, also in one inside the markup.
const js = (value) => special(/[<\u2028\u2029]/g, (c) => `\\u${c.charCodeAt(0).toString(16).padStart(4, "0")}`)(JSON.stringify(value));
// A text in a style sheet, in double quotes.
const cssText = (value) => `"${special(/["\\\n]/g, (c) => `\\${c.charCodeAt(0).toString(16)} `)(value)}"`;
// A file of JSON: the manifest.
const json = (value) => `${JSON.stringify(value, null, 2)}\n`;

// Part of a content policy: the text the page carries inline, by its hash.
const hash = (inline) => `'sha256-${createHash("sha256").update(inline).digest("base64")}'`;

if (options.embed) {
  // The core's WebAssembly as a script, for a page opened from disk, which
  // may not fetch the files beside it: one global, the module in Base64.
  writeFileSync(options.out, `self.KestrovaCoreWasm = ${js(readFileSync(options.embed).toString("base64"))};\n`);
  process.exit(0);
}

// Each language's page with the window's data in its language; German,
// the first, is the one the folder's address opens where the browser asks
// for no language Kestrova has. Every page has the same places, sizes and
// colours, and the same script.
const { pages } = JSON.parse(readFileSync(options.pages, "utf8"));
for (const each of pages) each.form = JSON.parse(readFileSync(join(dirname(options.pages), each.form), "utf8"));
const [{ form }] = pages;

// A style sheet with each ${key} filled: a name of page_names.mjs, or one of
// the given values.
function fill(sheet, values) {
  return sheet.replace(/\$\{(\w+)\}/g, (key, name) => {
    const value = values[name] ?? names[name];
    if (value === undefined) throw new Error(`render_page: a style sheet asks for ${key}, which is no name`);
    return value;
  });
}

// A style sheet or script as the page gets it, in as few bytes as it takes:
// every byte of the page is one its first paint waits for. A script's
// names.key and page.key are filled in; one that is neither fails the build.
function minified(code, loader, page = {}) {
  const filled = Object.entries({ names, page }).flatMap(([object, values]) =>
    Object.entries(values).map(([key, value]) => `--define:${object}.${key}=${js(value)}`));
  const out = execFileSync(options.esbuild, ["--minify", `--loader=${loader}`, ...filled], { input: code }).toString();
  const unknown = loader === "js" && out.match(/\b(names|page)\.\w+/);
  if (unknown) throw new Error(`render_page: a script asks for ${unknown[0]}, which is not known`);
  return out.trim();
}

// Custom properties of the style sheet, written as tight as the rest of it:
// a minifier leaves their values as they stand.
const properties = (values) => Object.entries(values).map(([name, value]) => `--${name}:${value}`).join(";");

// The window's look.
const [width, height] = form.size;
const { colours, font } = form;
const look = `:root{${properties({
  silver: colours.silver, blue: colours.blue, "light-3d": colours.light3D, face: colours.face, maroon: colours.maroon,
  "client-w": width, "client-h": height, "font-px": font.pixelSize, "text-h": font.textHeight,
  font: [...font.families.map(cssText), "sans-serif"].join(","),
})}}`;

// Every row's place in the window's own pixels, and each field's marker's,
// as rules of the style sheet, which scales them; a label takes the width
// of its text, a note its room. The markup carries no style of its own.
// The notes, which only the page's script shows, have theirs in its sheet.
const fieldIds = new Set(form.fields.map((field) => field.id));
const isNote = (row) => row.kind === "note";
const controls = form.rows.filter((row) => !isNote(row));
const notes = form.rows.filter(isNote);
const placeRule = ({ name, kind, place: [l, t, w, h] }) => {
  const selector = fieldIds.has(name) ? `#${name},.${names.marker}[for="${name}"]` : `#${name}`;
  return `${selector}{${properties({ l, t, h, ...(kind === "label" ? {} : { w }) })}}`;
};
const places = controls.map(placeRule).join("\n");

// A phone, upright up to 600 px wide or on its side up to 500 px high; and
// on its side alone.
const onItsSide = "(min-width: 601px) and (max-height: 500px) and (pointer: coarse)";
const media = { phone: `(max-width: 600px), ${onItsSide}`, phoneOnItsSide: onItsSide };

const style = minified(fill(source("kestrova.css"), { look, places, ...media }), "css");


// The markup of the controls, in three groups, which a phone lays out apart
// and the desktop layout ignores: the drawing (the picture, its labels in
// the table's order, which is their stacking order, and the fields'
// markers), the results (the labels under the picture), and the fields,
// above them all, in tab order; each in the page's language, whose rows
// and fields are byName.
function classes(control) {
  const { bold, blue, ground, kind } = control;
  return [names.control, bold && names.bold, blue && names.blue, ground === "buttonFace" && names.onButtonFace,
          ground === "light3D" && names.onLight3D, kind === "edit" ? names.edit : names.label].filter(Boolean).join(" ");
}

// The diagram explains the fields, which name themselves: no text of its own.
const picture = ({ name, place: [, , w, h] }) =>
  `<img id="${name}" class="${names.control}" src="diagram.svg" alt="" width="${w}" height="${h}">`;

// A label: a field's caption, a click on which enters the field; a result,
// read with its caption, with the text the window opens with (its tooltip,
// which no paint shows, comes with the core, as every row's does); or a
// text.
function label(control) {
  const { name, text: stored, captionOf, result, caption } = control;
  const attributes = `id="${name}" class="${classes(control)}"`;
  if (fieldIds.has(captionOf)) return `<label ${attributes} for="${captionOf}">${text(stored)}</label>`;
  if (!result) return `<span ${attributes}>${text(stored)}</span>`;
  return `<output ${attributes} ${names.resultOf}="${result}"${caption ? ` aria-labelledby="${caption}"` : ""}>` +
         `${text(stored)}</output>`;
}

// Where a field sits in the diagram, marked with its number, its place in
// tab order from 1: on a phone the fields leave the diagram for a list, and
// the markers tie the two together. A tap on one enters its field.
const marker = (field, i) => `<label class="${names.marker}" for="${field.id}" aria-hidden="true">${i + 1}</label>`;

// A result with its caption and, for a screen without tooltips, what stands
// in sight under it.
const result = (byName) => ({ id }) => `<div class="${names.result}">
${label(byName.get(byName.get(id).caption))}
${label(byName.get(id))}
<span class="${names.inSight}" ${names.inSightOf}="${id}" aria-hidden="true">${text(byName.get(id).inSight)}</span>
</div>`;

// A field with what a phone's list shows beside it (its number, name and
// unit, a tap on which enters the field) and its help as the window opens,
// shown while it has the focus on every layout, since a touch screen shows
// no tooltip; the page's script has the field's tooltip from the core, and
// names the help as what describes the field too, so that the first paint
// waits for neither. The phone's full keyboard, a text field's own: it
// offers ".", which a German decimal keypad does not (its "," ends the
// number).
const entry = (byName) => (field, i) => `<div class="${names.entry}">
<label class="${names.name}" for="${field.id}"><span class="${names.number}" aria-hidden="true">${i + 1}</span>` +
  `<span class="${names.quantity}">${text(field.name)}</span>` +
  `<span id="${field.id}-unit" class="${names.unit}" hidden>${text(field.unit)}</span></label>
<input id="${field.id}" ${names.field} class="${classes(byName.get(field.id))}" value="${attribute(field.text)}" ` +
  `aria-label="${attribute(field.name)}" aria-describedby="${field.id}-unit"${field.id === form.startField ? " autofocus" : ""}>
<span class="${names.help}">${text(field.help)}</span>
</div>`;

// The quiet lines, hidden until the page has something to say.
const quiet = (id, line, role = "") => `<p id="${id}" class="${names.quiet}"${role} hidden>${text(line)}</p>`;

function markup(form) {
  const byName = new Map(form.rows.map((row) => [row.name, row]));
  const shown = form.rows.filter((row) => !isNote(row));
  return `<div class="${names.drawing}">
${shown.filter((c) => c.kind === "picture").map(picture).concat(
  shown.filter((c) => c.kind === "label" && !c.inResults).map(label), form.fields.map(marker)).join("\n")}
</div>
<div class="${names.results}">
${quiet(names.loading, form.loading)}
${quiet(names.newVersion, form.newVersion)}
${quiet(names.coreFailed, form.coreFailed, ' role="alert"')}
${shown.filter((c) => c.inResults && !c.result && !c.captionOf).map(label).join("\n")}
${Object.values(form.results).map(result(byName)).join("\n")}
</div>
<div class="${names.fields}">
${form.fields.map(entry(byName)).join("\n")}
</div>
`;
}

// The page's first script, carried in the page: it makes the fields fields
// for numbers, keeps what is done in them until the core is there and loads
// the page's script once the first paint is on screen.
const boot = minified(source("boot.js"), "js", {
  fieldMaxLength: form.fieldMaxLength, linkMaxLength: form.linkMaxLength, script: options.script,
});
// What may run and style the page: its own files, the WebAssembly it
// compiles, and its one inline script and style sheet, each by its hash; no
// plug-ins, no other base address, no form that sends anything anywhere.
// Pictures and requests fall back to default-src: the page's own files.
const policy = `default-src 'self'; script-src 'self' 'wasm-unsafe-eval' ${hash(boot)}; style-src 'self' ${hash(style)}; ` +
               "object-src 'none'; base-uri 'none'; form-action 'none'";

// A page's markup in as few bytes as it takes, as its style sheet and
// script are: every byte of it is one the first paint waits for. An
// attribute's value of letters, digits, ".", "_", ":" and "-" alone needs
// no quotes, and the line breaks between two tags are the renderer's own;
// what a style sheet or script says stands as it is. (A text or a quoted
// value has no "<" or ">" of its own: each writes them escaped.)
const tight = (html) =>
  html.replace(/(?:<(script|style)>[\s\S]*?<\/\1>|<[^<>]+>)(?:\n(?=<))?/g, (piece, element) =>
    element ? piece.trimEnd() : piece.trimEnd().replace(/="([\w.:-]+)"/g, "=$1"));

// A script inside the markup, which must not end it early.
function inline(script) {
  if (/<\/script/i.test(script)) throw new Error("render_page: an inline script would end the element");
  return `<script>${script}</script>`;
}

// A link to the page in a language, named in its own words and spoken in
// its language; a click on one keeps the language chosen (the first script
// sees to that).
const linkTo = ({ lang, page, form: { language } }) => `<a href="${page}" lang="${lang}">${text(language)}</a>`;

// A page in its language; the floor page, a benchmark's yardstick that is
// never shipped, is the first language's, has no policy and runs one line.
const page = ({ form, summary }, { floor = false } = {}) => tight(`<!DOCTYPE html>
<html lang="${form.lang}">
<head>
<meta charset="utf-8">
${floor ? "" : `<meta http-equiv="Content-Security-Policy" content="${attribute(policy)}">\n`}\
<meta name="viewport" content="width=device-width, initial-scale=1, interactive-widget=resizes-content">
<meta name="color-scheme" content="light">
<meta name="theme-color" content="${colours.silver}">
<title>${text(form.caption)}</title>
<meta name="description" content="${attribute(summary)}">
<link rel="icon" href="icon.svg">
<style>${style}</style>
</head>
<body>
<main class="${names.frame}">
<h1 class="${names.captionHeading}">${text(form.caption)}</h1>
<div class="${names.window}" id="${form.name}">
${markup(form)}</div>
<nav>${pages.filter((other) => other.lang !== form.lang).map(linkTo).join(" ")}</nav>
</main>
${inline(floor ? `performance.mark(${js(names.ready)});` : boot)}
</body>
</html>
`);

// The folder's address: the page in the language the user chose by a link
// of a page, else in the first of the browser's languages that Kestrova
// has, else in the first; with the setup the address carries. Without a
// script, the first, and a link to each.
const chooser = minified(source("choose.js"), "js", { pages: pages.map(({ lang, page }) => [lang, page]) });
const folderPolicy = `default-src 'self'; script-src ${hash(chooser)}; object-src 'none'; base-uri 'none'; form-action 'none'`;
const folder = tight(`<!DOCTYPE html>
<html lang="${form.lang}">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="${attribute(folderPolicy)}">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${text(form.caption)}</title>
<link rel="icon" href="icon.svg">
${inline(chooser)}
<noscript><meta http-equiv="refresh" content="0; url=${attribute(pages[0].page)}"></noscript>
</head>
<body>
<p>${pages.map(linkTo).join(" ")}</p>
</body>
</html>
`);

// The size of a PNG, from its header.
const pngSize = (png) => `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
// The manifest that installing a page as an app reads, with the
// screenshots an install dialog shows, in its language.
const icon = (src, sizes, type, purpose = "any") => ({ src, sizes, type, purpose });
const manifest = ({ form, summary, screenshots }) => ({
  id: `./${form.page}`,
  name: form.name,
  short_name: form.name,
  description: summary,
  lang: form.lang,
  dir: "ltr",
  categories: ["utilities", "education", "productivity"],
  start_url: `./${form.page}`,
  scope: "./",
  display: "standalone",
  background_color: colours.silver,
  theme_color: colours.silver,
  icons: [
    icon("icon.svg", "any", "image/svg+xml"),
    icon("icon-192.png", "192x192", "image/png"),
    icon("icon-512.png", "512x512", "image/png"),
    icon("icon-maskable-512.png", "512x512", "image/png", "maskable"),
  ],
  screenshots: screenshots.map(({ form_factor, src }) => ({
    src, sizes: pngSize(readFileSync(join(options.site, src))), type: "image/png", form_factor,
    label: form.shownOn[form_factor],
  })),
});

// The application icon on a plate of the window's silver, for platforms that
// cut an icon to a shape of their own (Android's maskable icons, iOS's touch
// icon): the drawing, scaled about its centre, inside the safe zone, a circle
// whose radius is 40 % of the icon's size. The drawing's farthest point lies
// 63 units from the centre of its 128-unit square, so three quarters of its
// size keep it 47 units out, within the 51 the zone allows.
function plate(svg) {
  const [, box, drawing] = svg.match(/<svg[^>]*viewBox="([^"]*)"[^>]*>([\s\S]*)<\/svg>/) ?? [];
  const side = Number(box?.split(" ")[3]);
  if (!(side > 0)) throw new Error(`render_page: ${options.icon} is not an SVG with a square viewBox`);
  const half = side / 2;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="${box}">
<rect width="${side}" height="${side}" fill="${colours.silver}"/>
<g transform="translate(${half} ${half}) scale(0.75) translate(-${half} -${half})">${drawing}</g>
</svg>
`;
}

// What the page's script puts into the page once the drawing is on screen,
// since the first paint would wait for every byte of it: the error box, a
// caption, the stop sign and the message, and one OK; each note, empty
// until it has something to say, its text in sight and its tip heard
// politely, where the window has it: in the bar of the results, which a
// phone's list does without, or, where the list shows it, after what stands
// in sight under the row it stands after; and under each field what stands
// in sight there, also heard politely, as it describes the field. Each is
// [where, how, markup]: a selector and insertAdjacentHTML's position.
const box = `<dialog id="${names.box}" role="alertdialog" aria-labelledby="${names.boxCaption}" ` +
  `aria-describedby="${names.boxText}"><form method="dialog">` +
  `<div class="${names.boxTitle}" id="${names.boxCaption}"></div>` +
  `<div class="${names.message}"><span class="${names.stop}"></span><p id="${names.boxText}"></p></div>` +
  `<div class="${names.buttons}"><button value="ok" autofocus>OK</button></div></form></dialog>`;
const note = ({ name }) => `<span id="${name}" class="${names.control} ${names.label} ${names.note}">` +
  `<span class="${names.text}" aria-hidden="true"></span><span class="${names.tip}" aria-live="polite"></span></span>`;
const later = [
  ["body", "beforeend", box],
  ...notes.map((row) => row.inList && row.after ? [`[${names.inSightOf}="${row.after}"]`, "afterend", note(row)]
                                                : [`.${names.results}`, "beforeend", note(row)]),
  ...form.fields.map(({ id }) => [`#${id}`, "afterend", `<output id="${id}-${names.inSight}" class="${names.inSight}" ` +
    `for="${id}" ${names.inSightOf}="${id}" aria-live="polite"></output>`]),
];

// The page's script, with the site's files as the build names them, the
// rows by their places in the table, as the core counts them, and what it
// puts into the page.
const script = minified(source("kestrova.js"), "js", {
  core: options.core, coreModule: options["core-module"], coreFromDisk: options["core-from-disk"],
  clientWidth: width, rows: form.rows.map((row) => row.name), later,
  links: [{ rel: "apple-touch-icon", href: options["touch-icon"] },
          ...options.sheet.map((sheet) => ({ rel: "stylesheet", href: sheet }))],
  manifests: Object.fromEntries(pages.map(({ lang, manifest }) => [lang, manifest])),
});

// The style sheets the script links, with the notes' places.
const notePlaces = notes.map(placeRule).join("\n");
const site = (file) => join(options.site, file);
for (const each of pages) {
  writeFileSync(site(each.page), page(each));
  writeFileSync(site(each.manifest), json(manifest(each)));
}
writeFileSync(site(options.folder), folder);
writeFileSync(site(options.script), `${script}\n`);
for (const sheet of options.sheet) {
  writeFileSync(site(sheet), `${minified(fill(source(sheet), { places: notePlaces, ...media }), "css")}\n`);
}
writeFileSync(options.floor, page(pages[0], { floor: true }));
writeFileSync(options.plate, plate(readFileSync(options.icon, "utf8")));
