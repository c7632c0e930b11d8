/*
 * Tests how materials describe themselves in their text forms, and how material and colour arrays
 * find entries by that text, by name and width, by name, or by ID. The lookups return the first
 * matching index, or -1 when nothing matches.
 */
#include <gtest/gtest.h>

#include "settings/material_arrays.h"

namespace quodrel {
namespace {

// Returns a new heap object. The first test wraps it in unique_ptr; the others pass it to Add.
CMaterial* NewMaterial(const QString& id, const QString& name, double width, double kx, double ky) {
  auto* m = new CMaterial;
  m->ID = id;
  m->Name = name;
  m->Width = width;
  m->KoefX = kx;
  m->KoefY = ky;
  return m;
}

CColorFactura* NewColor(const QString& id, const QString& name) {
  auto* c = new CColorFactura;
  c->ID = id;
  c->Name = name;
  return c;
}

TEST(CMaterial, DescriptionForms) {
  const std::unique_ptr<CMaterial> satin(NewMaterial("12", "Satin", 320, 0.07, 0.07));
  // The two flags show or hide the width and the X/Y factors. The parentheses and the comma stay
  // when only the width is hidden.
  EXPECT_EQ(satin->Description(true, true), "Satin (320, X=0.07, Y=0.07)");
  EXPECT_EQ(satin->Description(false, true), "Satin (, X=0.07, Y=0.07)");
  EXPECT_EQ(satin->Description(true, false), "Satin (320)");
  EXPECT_EQ(satin->Description(false, false), "Satin");
  // The full form puts the ID first in parentheses and has no space before the width's
  // parenthesis.
  EXPECT_EQ(satin->FullDescription(), "(12) Satin(320, X=0.07, Y=0.07)");
  EXPECT_EQ(satin->WidthText("Ширина"), "Satin, Ширина=320");

  const std::unique_ptr<CMaterial> odd(NewMaterial("", "", 320.5, 0.1, 1.0 / 3));
  // 1/3 is printed with 15 significant digits, and 320.5 keeps its fraction. With an empty name
  // the text starts with the space.
  EXPECT_EQ(odd->Description(true, true), " (320.5, X=0.1, Y=0.333333333333333)");
  EXPECT_EQ(odd->Description(false, false), "");
  EXPECT_EQ(odd->WidthText("Width"), ", Width=320.5");
  EXPECT_EQ(odd->FullDescription(), "() (320.5, X=0.1, Y=0.333333333333333)");
}

TEST(CMaterialArray, IndexOfDescriptionFindsEveryFormAndNoOther) {
  CMaterialArray list;
  list.Add(NewMaterial("11", "Glossy", 270, 0.05, 0.05));
  list.Add(NewMaterial("12", "Satin", 320, 0.07, 0.07));
  list.Add(NewMaterial("13", "Satin", 320, 0.07, 0.07));  // an equal later entry is never found
  for (const char* text : {"Satin (320, X=0.07, Y=0.07)", "(12) Satin(320, X=0.07, Y=0.07)", "Satin (, X=0.07, Y=0.07)",
                           "Satin (320)", "Satin"})
    EXPECT_EQ(list.IndexOfDescription(text), 1) << text;
  // Matching is on the exact text: an extra zero, a moved or missing space, a different case or
  // 320.0 all fail.
  for (const char* text :
       {"Satin (320, X=0.070, Y=0.07)", "Satin(320, X=0.07, Y=0.07)", "(12)Satin(320, X=0.07, Y=0.07)",
        "(12) Satin (320, X=0.07, Y=0.07)", "SATIN", "Satin ", "Satin (320.0)", ""})
    EXPECT_EQ(list.IndexOfDescription(text), -1) << text;
  // Only the full form, which carries the ID, can reach the later equal entry.
  EXPECT_EQ(list.IndexOfDescription("(13) Satin(320, X=0.07, Y=0.07)"), 2);
}

TEST(CMaterialArray, NameWidthIdAndNameLookups) {
  CMaterialArray list;
  list.Add(NewMaterial("7", "satin", 320, 0, 0));
  list.Add(NewMaterial("8", "Сатин", 320, 0, 0));
  list.Add(NewMaterial("9", "satin", 320.5, 0, 0));
  // The name ignores case; the width must be equal. 320.25 matches neither 320 nor 320.5.
  EXPECT_EQ(list.IndexOfNameWidth("SATIN", 320), 0);
  EXPECT_EQ(list.IndexOfNameWidth("SATIN", 320.5), 2);
  EXPECT_EQ(list.IndexOfNameWidth("SATIN", 320.25), -1);
  EXPECT_EQ(list.IndexOfNameWidth("Сатин", 320), 1);
  EXPECT_EQ(list.IndexOfNameWidth("САТИН", 320), -1);  // only a..z change case
  EXPECT_EQ(list.IndexOfId("8"), 1);
  // IDs are compared as text, so "08" is not "8".
  EXPECT_EQ(list.IndexOfId("08"), -1);
  EXPECT_EQ(list.FindByName("satin"), list[0]);
  // FindByName is case-sensitive, unlike IndexOfNameWidth.
  EXPECT_EQ(list.FindByName("Satin"), nullptr);
  EXPECT_EQ(CMaterialArray().IndexOfDescription("x"), -1);
}

TEST(CColorFacturaArray, Lookups) {
  CColorFacturaArray list;
  list.Add(NewColor("-1", "white"));
  list.Add(NewColor("5", "Белый"));
  list.Add(NewColor("6", "WHITE"));
  // IndexOfName ignores a..z case and returns the first match, index 0 rather than 2. FindByName
  // needs the exact spelling.
  EXPECT_EQ(list.IndexOfName("White"), 0);
  EXPECT_EQ(list.IndexOfName("БЕЛЫЙ"), -1);
  EXPECT_EQ(list.IndexOfName("Белый"), 1);
  EXPECT_EQ(list.FindByName("WHITE"), list[2]);
  EXPECT_EQ(list.FindByName("White"), nullptr);
  EXPECT_EQ(list.IndexOfId("-1"), 0);
  EXPECT_EQ(list.IndexOfId("7"), -1);
}

}  // namespace
}  // namespace quodrel
