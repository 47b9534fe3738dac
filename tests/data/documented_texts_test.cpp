// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The README and the manual pages tell the fields' start values and the
// error boxes' texts in words of their own; these must be the window's.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/math_error.h"
#include "form/rows/rows.h"
#include "form/session/error_box.h"

namespace kestrova {
namespace {

std::string Read(const std::string& file) {
  std::ifstream in(std::string(KESTROVA_SOURCE_DIR) + "/" + file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    lines.emplace_back(text.substr(at, end - at));
    at = end == std::string_view::npos ? text.size() : end + 1;
  }
  return lines;
}

// roff's names of the few characters the pages' German texts have.
std::string Unescaped(std::string text) {
  for (const auto& [escape, character] :
       {std::pair{"\\(:u", "ü"}, {"\\(:a", "ä"}, {"\\(:o", "ö"}, {"\\(ss", "ß"}}) {
    for (std::size_t at = text.find(escape); at != std::string::npos; at = text.find(escape, at)) {
      text.replace(at, std::string_view(escape).size(), character);
    }
  }
  return text;
}

std::vector<std::string> StoredTexts() {
  std::vector<std::string> texts;
  for (const FieldRow& field : FieldTable()) texts.emplace_back(field.row->text);
  return texts;
}

std::vector<std::string> BoxTexts() {
  return {ErrorBoxText(EZeroDivide().what()), ErrorBoxText(EInvalidOp().what()),
          ErrorBoxText(EOverflow().what())};
}

// A manual page's section: the lines after ".SH heading" up to the next.
std::vector<std::string> Section(const std::vector<std::string>& page, std::string_view heading) {
  std::vector<std::string> section;
  bool in = false;
  for (const std::string& line : page) {
    if (line.starts_with(".SH ")) {
      in = line.substr(4) == heading;
    } else if (in) {
      section.push_back(line);
    }
  }
  return section;
}

// The start values of a page's list of inputs: each item ends in "(…value)".
std::vector<std::string> StartValues(const std::vector<std::string>& section) {
  std::vector<std::string> values;
  for (const std::string& line : section) {
    if (!line.ends_with(")")) continue;
    const std::size_t open = line.rfind('(');
    const std::string inside = line.substr(open + 1, line.size() - open - 2);
    values.push_back(inside.substr(inside.rfind(' ') + 1));
  }
  return values;
}

// The terms of a page's list: the ".B" line after each ".TP".
std::vector<std::string> Terms(const std::vector<std::string>& section) {
  std::vector<std::string> terms;
  for (std::size_t i = 0; i + 1 < section.size(); ++i) {
    if (section[i] == ".TP" && section[i + 1].starts_with(".B "))
      terms.push_back(Unescaped(section[i + 1].substr(3)));
  }
  return terms;
}

TEST(DocumentedTexts, TheManualPagesGiveTheStartValuesAndTheBoxes) {
  struct Page {
    const char* file;
    const char* inputs;
    const char* boxes;
  };
  for (const Page& page : {Page{"data/man/kestrova.1.in", "INPUTS", "ERROR BOXES"},
                           Page{"data/man/de/kestrova.1.in", "EINGABEN", "FEHLERMELDUNGEN"}}) {
    SCOPED_TRACE(page.file);
    const std::vector<std::string> lines = Lines(Read(page.file));
    EXPECT_EQ(StartValues(Section(lines, page.inputs)), StoredTexts());
    EXPECT_EQ(Terms(Section(lines, page.boxes)), BoxTexts());
  }
}

TEST(DocumentedTexts, TheReadmeGivesTheStartValuesAndTheBoxes) {
  // Its table of inputs ends each row in the start value; its table of
  // boxes begins each row with the box's text.
  std::vector<std::string> values;
  std::vector<std::string> boxes;
  std::string table;
  for (const std::string& line : Lines(Read("README.md"))) {
    if (!line.starts_with("|")) {
      table.clear();
      continue;
    }
    if (table.empty()) {
      table = line;
      continue;
    }
    if (line.starts_with("|-")) continue;
    if (table.ends_with("| Start value |")) {
      const std::string row = line.substr(0, line.size() - 2);
      values.push_back(row.substr(row.rfind("| ") + 2));
    }
    if (table.starts_with("| Box |")) boxes.push_back(line.substr(2, line.find(" |", 2) - 2));
  }
  EXPECT_EQ(values, StoredTexts());
  EXPECT_EQ(boxes, BoxTexts());
}

}  // namespace
}  // namespace kestrova
