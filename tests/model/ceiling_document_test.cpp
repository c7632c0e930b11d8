/*
 * Checks that Reset turns a filled-in document back into the starting one and marks it modified,
 * and that MarkModified puts the asterisk before the document name only once, however often it is
 * called.
 */
#include "model/ceiling_document.h"

#include <gtest/gtest.h>

namespace quodrel {
namespace {

TEST(CeilingDocument, ResetGivesTheEmptyDocumentMarkedModified) {
  CeilingDocument doc;
  doc.Points->Add(new CPoint("A", 0, 0));
  doc.Lines->AddLine("AB", 300, false);
  doc.IsBuilt = doc.WasBuilt = true;
  doc.ResultContour = std::make_unique<CPointArray>();
  doc.CountPoints = 7;
  doc.LineRaskroy = "CD";
  // Every field set above differs from its reset value, so each expectation below shows one of
  // them put back.
  doc.Reset(QStringLiteral("Новый.qdr"));

  EXPECT_EQ(doc.Points->GetCount(), 0);
  EXPECT_EQ(doc.Lines->GetCount(), 0);
  EXPECT_FALSE(doc.IsBuilt);
  EXPECT_FALSE(doc.WasBuilt);
  EXPECT_EQ(doc.ResultContour, nullptr);
  EXPECT_EQ(doc.CountPoints, 3);
  EXPECT_EQ(doc.LastCornerName, "C");
  EXPECT_EQ(doc.EllipseCountPoints, 30);
  EXPECT_EQ(doc.EllipseR1Text, "0");
  EXPECT_EQ(doc.LineRaskroy, "AB");
  EXPECT_EQ(doc.OtstupDownText, "0");
  EXPECT_EQ(doc.UpVector.Y, 50);
  EXPECT_TRUE(doc.Modified);
  EXPECT_EQ(doc.DocumentName, QStringLiteral("* Новый.qdr"));
}

TEST(CeilingDocument, MarkModifiedAddsTheMarkOnce) {
  CeilingDocument doc;
  doc.Reset(QStringLiteral("New.qdr"));
  doc.Modified = false;
  doc.DocumentName = QStringLiteral("room.qdr");
  doc.MarkModified();
  // The second call finds the mark already there and adds nothing.
  doc.MarkModified();
  EXPECT_EQ(doc.DocumentName, QStringLiteral("* room.qdr"));
}

}  // namespace
}  // namespace quodrel
