// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every name by which the page's markup, its style sheets, its scripts and
// its tests find one another's elements: the ids, classes and attributes
// they share, and the mark the page sets once its core answers. Each is
// written here alone. The build writes them into the markup, fills them
// into the style sheets where they stand as ${key}, and into the scripts,
// which say names.key; the tests import them.
export const names = {
  // The quiet lines under the results, one for each thing the page has to
  // say; and the error box, its caption and its text.
  loading: "loading",
  newVersion: "new-version",
  coreFailed: "core-failed",
  box: "fault",
  boxCaption: "fault-caption",
  boxText: "fault-text",

  // The page's groups: the window and its caption for a screen reader; the
  // drawing with its labels and markers, the results, the fields. A phone
  // lays them out apart; the desktop layout ignores them.
  frame: "frame",
  captionHeading: "caption-heading",
  window: "window",
  drawing: "drawing",
  results: "results",
  result: "result",
  fields: "fields",
  // A field's line in a phone's list: its name (with its number, quantity
  // and unit), the field, and its help; a field's numbered marker on the
  // diagram.
  entry: "entry",
  name: "name",
  number: "number",
  quantity: "quantity",
  unit: "unit",
  help: "help",
  marker: "marker",
  quiet: "quiet",
  // What stands in sight under a row where a list has no hover (a phone): a
  // result's lines, what a field's text was read as; and the attribute
  // that names its row.
  inSight: "sight",
  inSightOf: "data-sight",
  // A note, a row beyond the window's design: its text in sight (the note
  // in brief) and its tip (in full).
  note: "note",
  text: "text",
  tip: "tip",
  // The results are withdrawn: the page has no core.
  withoutCore: "without-core",

  // A control of the window, and its look.
  control: "control",
  label: "label",
  edit: "edit",
  bold: "bold",
  blue: "blue",
  onButtonFace: "on-button-face",
  onLight3D: "on-3d-light",

  // The error box's parts, in its own style sheet.
  boxTitle: "caption",
  message: "message",
  stop: "stop",
  buttons: "buttons",

  // What marks a field and a result label (by its result's name).
  field: "data-field",
  resultOf: "data-result",

  // The performance mark the page sets once its core answers keystrokes.
  ready: "kestrova-ready",

  // Where the browser keeps the language chosen by a link to the page in
  // it (in the page's <nav>), the one thing the page keeps.
  chosen: "kestrova-language",
};
