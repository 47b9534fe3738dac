// SPDX-FileCopyrightText: 2026 The Kestrova developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/wording/notes.h"

#include <cmath>
#include <cstdint>

#include "calc/number_text.h"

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

std::string Quoted(std::string_view text) { return "„" + std::string(text) + "“"; }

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
    if (end > 0 && (text[end - 1] == 'e' || text[end - 1] == 'E')) return "Exponent ohne Ziffern";
    return "";
  }
  const char stop = text[at];
  if (stop == ',') return "Dezimaltrennzeichen ist der Punkt";
  if (stop == ' ') {
    return text.find_first_not_of(' ', at) == std::string_view::npos ? "Leerzeichen am Ende"
                                                                     : "Leerzeichen in der Zahl";
  }
  if (static_cast<unsigned char>(stop) < 0x20 || stop == 0x7F) return "";  // nothing to see between quotes
  return "Zeichen " + Quoted(CharacterAt(text, at)) + " gehört nicht zur Zahl";
}

// The rotation as the notes give it, in whole degrees, a half rounded up:
// what is said about it is said of the degrees shown.
std::string Degrees(double degrees) { return NumberInText(degrees, 1, Zeros::AsNeeded) + "°"; }
double WholeDegrees(const ServoTurn& turn) { return std::round(turn.degrees); }

}  // namespace

Note ReadingNote(const FieldRow& field, std::string_view text, const TextReading& reading) {
  // A value beyond the double range gets none: its error box says so.
  if (text.empty() || reading.overflow || reading.read.errorPos == 0) return {};
  const std::string readAs = " gelesen als " + ReadAs(reading.read.value);
  const std::string cause = Cause(text, reading.read.errorPos);
  return {Quoted(Cut(text, kQuotedBrief)) + readAs, std::string(field.accessibleName) + " " +
                                                        Quoted(Cut(text, kQuoted)) + readAs +
                                                        (cause.empty() ? "" : " – " + cause)};
}

Note PasteNote(const FieldRow& field) {
  return {"nur 1. Zeile eingefügt",
          std::string(field.accessibleName) + ": nur die erste Zeile eingefügt, die weiteren weggelassen"};
}

Note InputErrorNote() {
  return {"Rudertiefe > Profiltiefe", "Die Rudertiefe ist größer als die Profiltiefe."};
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
  if (more > 0) gathered.brief += " (+" + NumberInText(more, 0) + ")";
  return gathered;
}

ServoTurn ServoTurnOf(const InputReadings& readings) {
  if (!readings.Teta.IsNumber() || !readings.TSH.IsNumber() || !readings.TRH.IsNumber()) return {};
  return ServoTurnFor(readings.Teta.read.value, readings.TSH.read.value, readings.TRH.read.value);
}

Note LinkageNote(const ServoTurn& turn, const InputReadings& readings) {
  const auto mm = [](const TextReading& reading) {
    return NumberInText(reading.read.value, 1, Zeros::AsNeeded) + " mm";
  };
  switch (turn.kind) {
    case ServoTurn::Kind::None:
      break;
    case ServoTurn::Kind::Unreachable: {
      const std::string eta = Degrees(readings.Teta.read.value);
      return {eta + " unerreichbar", "Ausschlag " + eta + " mit Servohebel " + mm(readings.TSH) +
                                         " und Ruderhorn " + mm(readings.TRH) + " nicht erreichbar"};
    }
    case ServoTurn::Kind::Turns: {
      if (WholeDegrees(turn) <= kUsualServoTravel) break;
      const std::string phi = Degrees(WholeDegrees(turn));
      const std::string usual = "±" + Degrees(kUsualServoTravel);
      return {"Servo " + phi + " > " + usual,
              "Servo muss " + phi + " drehen, mehr als die üblichen " + usual};
    }
  }
  return {};
}

std::string ServoTurnLine(const ServoTurn& turn) {
  if (turn.kind != ServoTurn::Kind::Turns) return "";
  return "Servo dreht dafür " + Degrees(WholeDegrees(turn));
}

}  // namespace kestrova
