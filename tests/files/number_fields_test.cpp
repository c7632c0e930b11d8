// Every number the project-file writer writes reads back as written: tiny, huge,
// negative and 15-digit values in every numeric field of a design, through the
// whole file.

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>

#include "art/ruler.h"
#include "cutting/user_polotno.h"
#include "files/lamp_records.h"
#include "files/project_lines.h"
#include "files/shape_records.h"
#include "files/user_sheet_records.h"
#include "platform/numbers.h"
#include "project_samples.h"

namespace quodrel {
namespace {

// A design with a number in every place the file has one: the generated design
// (with a colour of its own, whose value the file carries) with a user sheet
// (corners, a record and the template) and a ruler.
std::unique_ptr<CeilingDocument> DesignWithEveryNumber() {
  test::GeneratedOptions options;
  options.TypedColor = true;
  auto doc = test::GeneratedDocument(options);
  CPointArray triangle;
  triangle.AddAutoNamedXY(1, 1, false);
  triangle.AddAutoNamedXY(1, 101, false);
  triangle.AddAutoNamedXY(101, 1, false);
  doc->UserPolotna = std::make_unique<CUserPolotnoArray>();
  doc->UserPolotna->AppendFromContour(triangle);
  CVectorShov record;
  record.LineRaskroy = "AB";
  doc->UserPolotna->GetItem(0)->Shovs->AddCopy(record);
  doc->Rulers = std::make_unique<CRullerArray>();
  doc->Rulers->Add(new CRuler(1, 2, 3, 4));
  return doc;
}

using Getter = std::function<double&(CeilingDocument&)>;

// A real field: where it lives, the characters its line keeps, what the writer
// does to the value first (shape parameters are rounded to hundredths) and what
// the reader does to the value read (the corners of shapes and sheets go into
// point lists, which keep four decimals).
struct RealField {
  const char* name;
  Getter at;
  int keeps = kLineLimit - 2;
  bool hundredths = false;
  bool pointList = false;
};

CUserPolotno& Sheet(CeilingDocument& d) { return *d.UserPolotna->GetItem(0); }

std::vector<RealField> RealFields() {
  constexpr int kLamp = kLampLimit - 2;
  constexpr int kShape = kShapeLimit - 2;
  constexpr int kSheet = kUserSheetLineLimit - 2;
  constexpr int kRuler = 48;
  std::vector<RealField> fields = {
      {"ExtraCurvePerimeter", [](CeilingDocument& d) -> double& { return d.ExtraCurvePerimeter; }},
      {"KoefRasX", [](CeilingDocument& d) -> double& { return d.KoefRasX; }},
      {"KoefRasY", [](CeilingDocument& d) -> double& { return d.KoefRasY; }},
      {"texture Width", [](CeilingDocument& d) -> double& { return d.CurrentMaterial->Width; }},
      {"texture KoefX", [](CeilingDocument& d) -> double& { return d.CurrentMaterial->KoefX; }},
      {"texture KoefY", [](CeilingDocument& d) -> double& { return d.CurrentMaterial->KoefY; }},
      {"line Length", [](CeilingDocument& d) -> double& { return d.Lines->GetItem(1)->Length; }},
      {"shape's line Length",
       [](CeilingDocument& d) -> double& { return d.DopForms->GetItem(9)->Lines->GetItem(0)->Length; }},
      {"shape point X", [](CeilingDocument& d) -> double& { return d.DopForms->GetItem(14)->Points->GetItem(1)->X; },
       kShape, false, true},
      {"shape point Y", [](CeilingDocument& d) -> double& { return d.DopForms->GetItem(14)->Points->GetItem(1)->Y; },
       kShape, false, true},
      {"lamp X", [](CeilingDocument& d) -> double& { return d.LampGroups->GetItem(1)->GetItem(0)->X; }, kLamp},
      {"lamp Y", [](CeilingDocument& d) -> double& { return d.LampGroups->GetItem(1)->GetItem(0)->Y; }, kLamp},
      {"multi-texture Width", [](CeilingDocument& d) -> double& { return d.MultiFactura->GetMaterial(1)->Width; }},
      {"multi-texture Reserved",
       [](CeilingDocument& d) -> double& { return d.MultiFactura->GetMaterial(1)->Reserved; }},
      {"multi-texture KoefX", [](CeilingDocument& d) -> double& { return d.MultiFactura->GetMaterial(1)->KoefX; }},
      {"multi-texture KoefY", [](CeilingDocument& d) -> double& { return d.MultiFactura->GetMaterial(1)->KoefY; }},
      {"user sheet corner X", [](CeilingDocument& d) -> double& { return Sheet(d).Contour->GetItem(2)->X; }, kSheet,
       false, true},
      {"user sheet corner Y", [](CeilingDocument& d) -> double& { return Sheet(d).Contour->GetItem(2)->Y; }, kSheet,
       false, true},
      {"user sheet Width", [](CeilingDocument& d) -> double& { return Sheet(d).Shovs->GetItem(0)->Width; }, kSheet},
      {"user sheet KoefX", [](CeilingDocument& d) -> double& { return Sheet(d).Shovs->GetItem(0)->KoefX; }, kSheet},
      {"user sheet KoefY", [](CeilingDocument& d) -> double& { return Sheet(d).Shovs->GetItem(0)->KoefY; }, kSheet},
      {"user sheet OtstupP1", [](CeilingDocument& d) -> double& { return Sheet(d).Shovs->GetItem(0)->OtstupP1; },
       kSheet},
      {"user sheet OtstupP2", [](CeilingDocument& d) -> double& { return Sheet(d).Shovs->GetItem(0)->OtstupP2; },
       kSheet},
      {"user sheet OtstupLine", [](CeilingDocument& d) -> double& { return Sheet(d).Shovs->GetItem(0)->OtstupLine; },
       kSheet},
      {"user sheet template Width", [](CeilingDocument& d) -> double& { return Sheet(d).Shovs->Template->Width; },
       kSheet},
      {"ruler X1", [](CeilingDocument& d) -> double& { return d.Rulers->GetItem(0)->X1; }, kRuler},
      {"ruler Y2", [](CeilingDocument& d) -> double& { return d.Rulers->GetItem(0)->Y2; }, kRuler},
      {"ruler up vector Y", [](CeilingDocument& d) -> double& { return d.Rulers->GetItem(0)->BaseUpVector.Y; }, kRuler},
      // The corners of the drawing: values a design can hold (far corners are
      // refused when a file is opened).
      {"corner X", [](CeilingDocument& d) -> double& { return d.Points->GetItem(2)->X; }},
      {"corner Y", [](CeilingDocument& d) -> double& { return d.Points->GetItem(3)->Y; }},
  };
  for (int i = 0; i < 6; ++i) {
    static const char* names[] = {"shape L1", "shape L2", "shape L3", "shape A", "shape B", "shape C"};
    fields.push_back({names[i],
                      [i](CeilingDocument& d) -> double& { return d.DopForms->GetItem(3)->Params[size_t(i)]; }, kShape,
                      true});
  }
  return fields;
}

bool IsCorner(const RealField& f) { return std::string(f.name).rfind("corner", 0) == 0; }

// |a - b| relative to b (0 for equal values).
double RelativeError(double a, double b) { return a == b ? 0 : std::fabs(a - b) / std::fabs(b); }

TEST(NumberFields, EveryRealTheWriterWritesReadsBackAsWritten) {
  const double values[] = {
      4.9406564584124654e-324,  // the least denormal
      -2.2250738585072014e-308,
      1e-300,
      1.7976931348623157e308,
      -1.23456789012345e300,
      -1.23456789012345e-5,
      -0.000123456789012345,
      123456789012345,
      -123456789012345,
      0.123456789012345,
      -98765.4321098765,
      -1.23456789012345e15,
      280.37383177570093,
      -0.0,
  };
  const std::vector<RealField> fields = RealFields();
  test::SampleCatalogue catalogue;
  int fitted = 0;
  for (const double v : values) {
    SCOPED_TRACE(testing::Message() << "value " << v);
    auto doc = DesignWithEveryNumber();
    // Point lists hold their corners with four decimals, as the program keeps them.
    for (const RealField& f : fields) f.at(*doc) = IsCorner(f) ? std::fmod(v, 1e6) : f.pointList ? RoundTo(v, -4) : v;
    const QByteArray file = WriteProjectFile(*doc);
    ProjectReadResult read = ReadProjectBytes(file, catalogue.View, test::TestSettings());
    ASSERT_TRUE(read.Ok()) << read.Failure.toStdString();
    CeilingDocument& back = *read.Document;
    for (const RealField& f : fields) {
      SCOPED_TRACE(f.name);
      double written = f.at(*doc);
      if (f.hundredths) written = RoundTo(written, -2);
      const auto kept = [&](double x) { return f.pointList ? RoundTo(x, -4) : x; };
      const double got = f.at(back);
      const QString text = FittedFloatText(written, f.keeps);
      EXPECT_EQ(got, kept(TextToFloat(text))) << text.toStdString();
      if (FloatToStr(written).size() <= f.keeps) {
        // Fifteen digits: within half a unit of the fifteenth.
        EXPECT_LE(RelativeError(got, kept(written)), 5e-15) << got;
        continue;
      }
      ++fitted;
      // A line too short for the fifteen digits holds at least thirteen of them
      // (two-digit exponents), else as many as fit.
      const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(written))));
      EXPECT_LE(RelativeError(got, kept(written)), std::abs(exponent) < 100 ? 1e-12 : 5e-11) << text.toStdString();
    }
    EXPECT_EQ(test::FirstDifference(WriteProjectFile(back), file), "");
  }
  EXPECT_GE(fitted, 2 * 6);  // the lamp lines had to fit most of the values
}

// A line the writer fits: the shortest form that reads back equal, else the most
// significant digits that fit.
TEST(NumberFields, AShortLineTakesTheShortestFormOrTheMostDigits) {
  struct Case {
    double value;
    int keeps;
    const char* text;
  } cases[] = {
      {-1.23456789012345E-5, 18, "-1.234567890123E-5"},
      {-0.000123456789012345, 20, "-1.23456789012345E-4"},  // the same digits, shorter
      {-0.000123456789012345, 18, "-1.234567890123E-4"},
      {-123456789012345, 16, "-123456789012345"},
      {-123456789012345.6, 16, "-123456789012346"},
      {-1.23456789012345e300, 18, "-1.23456789012E300"},
      {4.9406564584124654e-324, 18, "4.94065645841E-324"},
      {1.7976931348623157e308, 18, "1.797693134862E308"},
      {0.5, 18, "0.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(FittedFloatText(c.value, c.keeps).toStdString(), c.text) << c.text;
}

// Whole numbers come back whole, at the ends of their range too.
TEST(NumberFields, EveryWholeNumberTheWriterWritesReadsBackAsWritten) {
  using IntGetter = std::function<int&(CeilingDocument&)>;
  const std::vector<std::pair<const char*, IntGetter>> fields = {
      {"EllipseCountPoints", [](CeilingDocument& d) -> int& { return d.EllipseCountPoints; }},
      {"MultiFacturaBinding", [](CeilingDocument& d) -> int& { return d.MultiFacturaBinding; }},
      {"lamp Number", [](CeilingDocument& d) -> int& { return d.LampGroups->GetItem(0)->GetItem(1)->Number; }},
      {"lamp group NumberOffset", [](CeilingDocument& d) -> int& { return d.LampGroups->GetItem(1)->NumberOffset; }},
      {"shape CountPoint", [](CeilingDocument& d) -> int& { return d.DopForms->GetItem(3)->CountPoint; }},
      {"shape TypeOtstup", [](CeilingDocument& d) -> int& { return d.DopForms->GetItem(3)->TypeOtstup; }},
      {"shape VariantIndex", [](CeilingDocument& d) -> int& { return d.DopForms->GetItem(14)->VariantIndex; }},
      {"user sheet TypeRaskroy", [](CeilingDocument& d) -> int& { return Sheet(d).Shovs->GetItem(0)->TypeRaskroy; }},
      {"colour", [](CeilingDocument& d) -> int& { return d.CurrentColor->Color; }},
      {"multi-texture colour", [](CeilingDocument& d) -> int& { return d.MultiFactura->GetItem(1)->Color->Color; }},
  };
  test::SampleCatalogue catalogue;
  for (const int v : {INT_MIN, -2100000000, -1, 0, 123456789, INT_MAX}) {
    SCOPED_TRACE(v);
    auto doc = DesignWithEveryNumber();
    for (const auto& [name, at] : fields) at(*doc) = v;
    const QByteArray file = WriteProjectFile(*doc);
    ProjectReadResult read = ReadProjectBytes(file, catalogue.View, test::TestSettings());
    ASSERT_TRUE(read.Ok()) << read.Failure.toStdString();
    for (const auto& [name, at] : fields) EXPECT_EQ(at(*read.Document), v) << name;
    EXPECT_EQ(test::FirstDifference(WriteProjectFile(*read.Document), file), "");
  }
}

}  // namespace
}  // namespace quodrel
