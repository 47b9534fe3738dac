// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/wording/notes.h"

#include <cmath>
#include <cstdint>

#include "calc/number_text.h"
#include "form/wording/catalogue.h"

namespace kestrova {
namespace {

// How many characters of a text a note quotes, in full and in brief; a
// longer text is quoted by its start and "…", however long it is.
constexpr std::size_t kQuoted = 16;
constexpr std::size_t kQuotedBrief = 5;

// Servos commonly turn their arm this far either way, in degrees.
constexpr double kUsualServoTravel = 45;

// Texts are UTF-8: a character begins at every byte that does not continue one.
bool BeginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// "0,5555…" of a megabyte line, cut after count characters.
std::string Cut(std::string_view text, std::size_t count) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (BeginsCharacter(text[at]) && characters++ == count) return std::string(text.substr(0, at)) + "…";
  }
  return std::string(text);
}

// The character that begins at a byte, with the bytes that continue it.
std::string_view CharacterAt(std::string_view text, std::size_t at) {
  std::size_t end = at + 1;
  while (end < text.size() && !BeginsCharacter(text[end])) ++end;
  return text.substr(at, end - at);
}

// What a text that is not a number was read as: the digits before the
// character where reading stopped, as one whole number with no sign, digit
// for digit ("7.5 " -> 75).
std::string ReadAs(double value) { return NumberInText(value, 0); }

// Why a text is not a number, and so what to do, from where reading
// stopped (the error position, from 1); "" when there is nothing to add to
// what it was read as: a lone sign, blanks alone, a control character.
std::string Cause(std::string_view text, std::int32_t errorPos) {
  const auto at = static_cast<std::size_t>(errorPos - 1);
  if (at >= text.size()) {  // the text ended too early: "2e", "2e-"
    std::size_t end = text.size();
    if (end > 0 && (text[end - 1] == '+' || text[end - 1] == '-')) --end;
    if (end > 0 && (text[end - 1] == 'e' || text[end - 1] == 'E'))
      return std::string(Say("Exponent ohne Ziffern"));
    return "";
  }
  const char stop = text[at];
  if (stop == ',') return std::string(Say("Dezimaltrennzeichen ist der Punkt"));
  if (stop == ' ') {
    return std::string(text.find_first_not_of(' ', at) == std::string_view::npos
                           ? Say("Leerzeichen am Ende")
                           : Say("Leerzeichen in der Zahl"));
  }
  if (static_cast<unsigned char>(stop) < 0x20 || stop == 0x7F) return "";  // nothing to see between quotes
  return Fill(Say("Zeichen „{character}“ gehört nicht zur Zahl"), {{"character", CharacterAt(text, at)}});
}

// An angle or a length as the notes give it: 12, 7.5, -30.
std::string Plain(double value) { return NumberInText(value, 1, Zeros::AsNeeded); }

// The rotation as the notes give it, in whole degrees, a half rounded up:
// what is said about it is said of the degrees shown.
std::string WholeDegrees(const ServoTurn& turn) { return Plain(std::round(turn.degrees)); }

}  // namespace

Note ReadingNote(const FieldRow& field, std::string_view text, const TextReading& reading) {
  // A value beyond the double range gets none: its error box says so.
  if (text.empty() || reading.overflow || reading.read.errorPos == 0) return {};
  const std::string value = ReadAs(reading.read.value);
  const std::string cause = Cause(text, reading.read.errorPos);
  const std::string_view full = cause.empty() ? Say("{field} „{text}“ gelesen als {value}")
                                              : Say("{field} „{text}“ gelesen als {value} – {cause}");
  return {Fill(Say("„{text}“ gelesen als {value}"), {{"text", Cut(text, kQuotedBrief)}, {"value", value}}),
          Fill(full, {{"field", Say(field.accessibleName)},
                      {"text", Cut(text, kQuoted)},
                      {"value", value},
                      {"cause", cause}})};
}

Note PasteNote(const FieldRow& field) {
  return {std::string(Say("nur 1. Zeile eingefügt")),
          Fill(Say("{field}: nur die erste Zeile eingefügt, die weiteren weggelassen"),
               {{"field", Say(field.accessibleName)}})};
}

Note InputErrorNote() {
  return {std::string(Say("Rudertiefe > Profiltiefe")),
          std::string(Say("Die Rudertiefe ist größer als die Profiltiefe."))};
}

Note Gathered(std::span<const Note> notes) {
  Note gathered;
  int more = -1;
  for (const Note& note : notes) {
    if (note.full.empty()) continue;
    if (++more == 0)
      gathered = note;
    else
      gathered.full += "\n" + note.full;
  }
  if (more > 0)
    gathered.brief =
        Fill(Say("{note} (+{more})"), {{"note", gathered.brief}, {"more", NumberInText(more, 0)}});
  return gathered;
}

ServoTurn ServoTurnOf(const InputReadings& readings) {
  if (!readings.Teta.IsNumber() || !readings.TSH.IsNumber() || !readings.TRH.IsNumber()) return {};
  return ServoTurnFor(readings.Teta.read.value, readings.TSH.read.value, readings.TRH.read.value);
}

Note LinkageNote(const ServoTurn& turn, const InputReadings& readings) {
  switch (turn.kind) {
    case ServoTurn::Kind::None:
      break;
    case ServoTurn::Kind::Unreachable: {
      const std::string eta = Plain(readings.Teta.read.value);
      return {Fill(Say("{eta}° unerreichbar"), {{"eta", eta}}),
              Fill(Say("Ausschlag {eta}° mit Servohebel {arm} mm und Ruderhorn {horn} mm nicht erreichbar"),
                   {{"eta", eta},
                    {"arm", Plain(readings.TSH.read.value)},
                    {"horn", Plain(readings.TRH.read.value)}})};
    }
    case ServoTurn::Kind::Turns: {
      if (std::round(turn.degrees) <= kUsualServoTravel) break;
      const std::string phi = WholeDegrees(turn), usual = Plain(kUsualServoTravel);
      return {Fill(Say("Servo {phi}° > ±{usual}°"), {{"phi", phi}, {"usual", usual}}),
              Fill(Say("Servo muss {phi}° drehen, mehr als die üblichen ±{usual}°"),
                   {{"phi", phi}, {"usual", usual}})};
    }
  }
  return {};
}

std::string ServoTurnLine(const ServoTurn& turn) {
  if (turn.kind != ServoTurn::Kind::Turns) return "";
  return Fill(Say("Servo dreht dafür {phi}°"), {{"phi", WholeDegrees(turn)}});
}

}  // namespace kestrova
