// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "form/examples/examples.h"
#include "form/rows/rows.h"
#include "form/session/window_session.h"
#include "form/wording/catalogue.h"
#include "support/rows_by_name.h"
#include "support/speaking.h"
#include "ui/main_window.h"

// Every text a label or a note of the window shows, in every language,
// fits the room of its row (RoomOf), measured in the label's own font on
// this screen (the test runs at scale 1 and 2): the labels at start and
// after form/'s examples of the notes, and the notes' briefs then. A German
// text that overruns its room stands as it does in the design; no other
// language's may be wider.
namespace {

using kestrova::Language;

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<kestrova::Edit>)

class TextRoomTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<kestrova::TKestrova> window_;

  // What each label and note shows in that language after the edits, by
  // row: a session's looks, with the text a field takes from a paste.
  static std::map<const kestrova::Row*, std::string> Shown(Language language,
                                                           const std::vector<kestrova::Edit>& edits) {
    const kestrova::test::Speaking speaking(language);
    kestrova::WindowSession session;
    for (const kestrova::Edit& edit : edits) {
      const kestrova::FieldRow& field = *kestrova::test::FindField(edit.field);
      std::string text(edit.text);
      if (edit.pasted) text = std::string(session.Paste(field, text).value_or(text));
      // As much of it as a field holds.
      (void)session.Change(field, QString::fromStdString(text).left(kestrova::kFieldMaxLength).toStdString());
    }
    std::map<const kestrova::Row*, std::string> shown;
    for (const kestrova::Row& row : kestrova::RowTable()) {
      const kestrova::RowLook& look = session.Look(row);
      if ((row.kind == kestrova::RowKind::Label || row.kind == kestrova::RowKind::Note) && look.shown)
        shown[&row] = look.text;
    }
    return shown;
  }

  int Width(const kestrova::Row& row, const std::string& text) const {
    return window_->findChild<QLabel*>(QString::fromLatin1(row.name))
        ->fontMetrics()
        .horizontalAdvance(Utf8(text));
  }

 private Q_SLOTS:
  // A window whose labels and notes all are made, for their fonts.
  void initTestCase() {
    window_ = std::make_unique<kestrova::TKestrova>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    for (const auto& [field, text] : {std::pair{"TCa", "0,5"}, {"Teta", "30"}, {"TSH", "7.5 "}}) {
      auto* edit = window_->findChild<QLineEdit*>(QString::fromLatin1(field));
      edit->selectAll();
      QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    for (const kestrova::Row& row : kestrova::RowTable()) {
      if (row.kind == kestrova::RowKind::Label || row.kind == kestrova::RowKind::Note)
        QVERIFY2(window_->findChild<QLabel*>(QString::fromLatin1(row.name)) != nullptr, row.name);
    }
  }
  void cleanupTestCase() { window_.reset(); }

  void everyTextFitsItsRoom_data() {
    QTest::addColumn<std::vector<kestrova::Edit>>("edits");
    QTest::newRow("at start") << std::vector<kestrova::Edit>{};
    for (const kestrova::NoteExample& example : kestrova::kNoteExamples) {
      static std::deque<std::string> texts;  // the examples' texts made whole, as long as the rows live
      texts.push_back(kestrova::ExampleText(example));
      QTest::addRow("%s \"%s\"%s", example.field.data(), std::string(example.text).c_str(),
                    example.length > 0 ? " and on to a megabyte" : "")
          << std::vector<kestrova::Edit>{{example.field, texts.back()}};
    }
    for (const kestrova::HelpExample& example : kestrova::kHelpExamples) {
      if (example.where == kestrova::Said::Text)
        QTest::newRow(std::string(example.what).c_str())
            << std::vector<kestrova::Edit>(example.Edits().begin(), example.Edits().end());
    }
  }
  void everyTextFitsItsRoom() {
    QFETCH(std::vector<kestrova::Edit>, edits);
    const std::map<const kestrova::Row*, std::string> german = Shown(Language::German, edits);
    for (const Language language : kestrova::kLanguages) {
      for (const auto& [row, text] : Shown(language, edits)) {
        const int room = kestrova::RoomOf(*row);
        const auto inGerman = german.find(row);
        const int germanWidth = inGerman != german.end() ? Width(*row, inGerman->second) : 0;
        const int width = Width(*row, text);
        QVERIFY2(width <= std::max(room, germanWidth),
                 qPrintable(QStringLiteral("%1 \"%2\": %3 px, room %4 px, German %5 px")
                                .arg(QString::fromLatin1(row->name), Utf8(text))
                                .arg(width)
                                .arg(room)
                                .arg(germanWidth)));
      }
    }
  }
};

QTEST_MAIN(TextRoomTest)
#include "text_room_test.moc"
