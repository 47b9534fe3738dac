#include "calc/recalc_run.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/math_error.h"

namespace kestrova {
namespace {

// The texts the window starts with.
InputTexts Defaults() { return {"39", "170", "40", "450", "12", "0.5", "7.5", "16"}; }

struct RunRow {
  InputTexts texts;
  const char* hinge;
  const char* servo;
};

TEST(RecalcRun, TurnsTheEightTextsIntoBothResultTexts) {
  const RunRow rows[] = {
      {{"39", "170", "40", "450", "12", "0.5", "7.5", "16"}, " 11.5 Ncm", "  5.4 Ncm"},
      {{"39", "170", "85", "450", "12", "0.5", "7.5", "16"}, " 43.8 Ncm", " 20.5 Ncm"},
      {{"39", "170", "40", "450", "-12", "0.5", "7.5", "16"}, " -5.7 Ncm", " -2.7 Ncm"},
      {{"", "170", "40", "450", "12", "0.5", "7.5", "16"}, "  0.0 Ncm", "  0.0 Ncm"},
      {{"39", "170", "40", "450", "12", "0,5", "7.5", "16"}, "  8.6 Ncm", "  4.0 Ncm"},
      {{"39", "170", "40", "450", "12", "0.5", "7.5 ", "16"}, " 11.5 Ncm", " 54.1 Ncm"},
      {{"39", "17", "40", "450", "12", "0.5", "7.5", "16"}, "Eingabefehler", "Eingabefehler"},
      {{"1000000", "170", "40", "450", "12", "0.5", "7.5", "16"}, "7588327374.3 Nc", "3557028456.7 Nc"},
      {{"1e20", "170", "40", "450", "12", "0.5", "7.5", "16"}, " 7.6E+0037 Ncm", " 3.6E+0037 Ncm"},
      // An 11-character number keeps the whole unit, a 12-character one loses
      // its end, a 15-character one all of it.
      {{"39000", "170", "40", "450", "12", "0.5", "7.5", "16"}, "11541845.9 Ncm", "5410240.3 Ncm"},
      {{"390000", "170", "40", "450", "12", "0.5", "7.5", "16"}, "1154184593.6 Nc", "541024028.3 Ncm"},
      {{"390000000", "170", "40", "450", "12", "0.5", "7.5", "16"}, "115418459362723", "541024028262764"},
  };
  for (const RunRow& row : rows) {
    SCOPED_TRACE(row.texts.TVm + " " + row.texts.TTF + " " + row.texts.TTK + " " + row.texts.TCa);
    HingeModel model;
    const RecalcResult r = RecalcRun(model, row.texts);
    EXPECT_EQ(r.hingeMoment, row.hinge);
    EXPECT_EQ(r.servoMoment, row.servo);
    EXPECT_LE(r.hingeMoment.size(), kResultTextMax);
    EXPECT_LE(r.servoMoment.size(), kResultTextMax);
  }
}

enum class Fault { ZeroDivide, InvalidOp, Overflow };

TEST(RecalcRun, FaultsLeaveWithoutTexts) {
  struct Row {
    const char* situation;
    void (*change)(InputTexts&);
    Fault fault;
  };
  const Row rows[] = {
      {"TTF empty", [](InputTexts& t) { t.TTF = ""; }, Fault::ZeroDivide},
      {"TTK empty", [](InputTexts& t) { t.TTK = ""; }, Fault::ZeroDivide},
      {"TTK equal to TTF", [](InputTexts& t) { t.TTK = "170"; }, Fault::ZeroDivide},
      {"TRH empty", [](InputTexts& t) { t.TRH = ""; }, Fault::ZeroDivide},
      {"TRH and TSH empty", [](InputTexts& t) { t.TRH = "", t.TSH = ""; }, Fault::InvalidOp},
      {"TTK negative", [](InputTexts& t) { t.TTK = "-40"; }, Fault::InvalidOp},
      {"speed 1e200", [](InputTexts& t) { t.TVm = "1e200"; }, Fault::Overflow},
      {"a text beyond the double range", [](InputTexts& t) { t.TBK = "1e400"; }, Fault::Overflow},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.situation);
    InputTexts texts = Defaults();
    row.change(texts);
    HingeModel model;
    switch (row.fault) {
      case Fault::ZeroDivide:
        EXPECT_THROW(RecalcRun(model, texts), EZeroDivide);
        break;
      case Fault::InvalidOp:
        EXPECT_THROW(RecalcRun(model, texts), EInvalidOp);
        break;
      case Fault::Overflow:
        EXPECT_THROW(RecalcRun(model, texts), EOverflow);
        break;
    }
  }
}

TEST(RecalcRun, TheModelCarriesThetaFromRunToRun) {
  InputTexts wide = Defaults();
  wide.TTK = "200";

  HingeModel fresh;
  const RecalcResult first = RecalcRun(fresh, wide);
  EXPECT_EQ(first.hingeMoment, "Eingabefehler");
  EXPECT_EQ(first.values.MR, 0);

  HingeModel used;
  EXPECT_EQ(RecalcRun(used, Defaults()).hingeMoment, " 11.5 Ncm");
  const RecalcResult after = RecalcRun(used, wide);
  EXPECT_EQ(after.servoMoment, "Eingabefehler");
  EXPECT_NEAR(after.values.MR, 67.609, 5e-4);
  EXPECT_NEAR(after.values.SR, 31.692, 5e-4);
}

TEST(RecalcRun, ReadsAnyTextWithoutCrashing) {
  HingeModel model;
  std::string junk;
  for (int c = 0; c < 256; ++c) junk += static_cast<char>(c);
  InputTexts texts = Defaults();
  texts.TCa = junk;
  texts.TBK = std::string(1 << 20, '4');  // a megabyte of digits overflows
  EXPECT_THROW(RecalcRun(model, texts), EOverflow);
  texts.TBK = "450" + junk;
  EXPECT_EQ(RecalcRun(model, texts).hingeMoment, "  8.6 Ncm");  // TCa reads as 0
}

}  // namespace
}  // namespace kestrova
