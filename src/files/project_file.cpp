#include "files/project_file.h"

#include <climits>

#include "files/art_block.h"
#include "files/lamp_records.h"
#include "files/line_records.h"
#include "files/old_leading_blocks.h"
#include "files/order_blocks.h"
#include "files/party_blocks.h"
#include "files/read_context.h"
#include "files/shape_records.h"
#include "files/texture_sections.h"
#include "files/user_sheet_records.h"
#include "files/view_blocks.h"
#include "files/xy_block.h"
#include "measure/building_driver.h"
#include "measure/corner_count.h"
#include "model/firm_identity.h"
#include "platform/progress.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"

namespace quodrel {

namespace {

// The fewest lines a measured-line record takes.
constexpr int kLineRecordLines = 2;

QString SeamModeLine(const CeilingDocument& doc) {
  if (doc.MultiFacturaMode && doc.AutoSeams) return QStringLiteral("MF1");
  if (doc.MultiFacturaMode && doc.UserSeams) return QStringLiteral("MF2");
  return QStringLiteral("MF0");
}

std::unique_ptr<CeilingDocument> NewDocument(const ProjectFileSettings& settings) {
  auto doc = std::make_unique<CeilingDocument>();
  TakeFirmIdentity(*doc, settings.Identity, settings.SaveLogoProiz, settings.SaveLogoDialer);
  return doc;
}

void ReadVersion(ReadContext& ctx) {
  ctx.Doc.DocVersionMajor = ToCp1251(ctx.In.Text(kLineLimit));
  ctx.Doc.DocVersionBuild = ToCp1251(ctx.In.Text(kLineLimit));
}

void ReadMeasuredLines(ReadContext& ctx) {
  LineSource& in = ctx.In;
  ctx.Doc.PointCount = in.Count(kLineLimit, 0, true, kMaxCornerCount);
  ctx.Doc.Lines = std::make_unique<CLineArray>();
  const int m = in.Count(kLineLimit, kLineRecordLines, true);
  ReadLineRecords(*ctx.Doc.Lines, in, m);
}

void ReadShapes(ReadContext& ctx, int count) {
  CeilingDocument& doc = ctx.Doc;
  ReadShapeRecords(*doc.DopForms, ctx.In, count, *doc.LampGroups);
  AttachLampGroups(*doc.DopForms, *doc.LampGroups);
  // A lamp shape counts the lamps its groups hold, whatever count the file stored.
  for (int i = 0; i < doc.DopForms->GetCount(); ++i) {
    CFigure* shape = doc.DopForms->GetItem(i);
    if (shape->Type == tfLamp) shape->CountPoint = doc.LampGroups->CountLampsOf(i);
  }
  // The anchors of the cut-outs placed by hand: the centre of each one's points.
  for (const CFigure* shape : *doc.DopForms) {
    if (shape->TypeOtstup != 2 || !shape->Points || shape->Points->IsEmpty()) continue;
    CFloatPoint min;
    CFloatPoint max;
    shape->Points->BoundingBox(min, max);
    doc.FigureAnchors->AddPoint(min.X + (max.X - min.X) * 0.5, min.Y + (max.Y - min.Y) * 0.5, std::string(), true);
  }
}

void SetCornerCount(CeilingDocument& doc) { SetCountPoints(doc, doc.PointCount < 3 ? 3 : doc.PointCount); }

// The seam-mode line, when there is one; on is the multi-texture switch read before.
void ReadSeamMode(ReadContext& ctx, bool on, bool userOn) {
  if (ctx.In.AtFileEnd()) return;
  const qsizetype start = ctx.In.Position();
  const QString line = ctx.In.Text(kLineLimit);
  CeilingDocument& doc = ctx.Doc;
  if (line == QLatin1String("MF1")) {
    doc.AutoSeams = on;
    doc.MultiFacturaMode = on;
  } else if (line == QLatin1String("MF2")) {
    doc.UserSeams = userOn;
    doc.MultiFacturaMode = userOn;
    doc.UserPolotnoPoints = std::make_unique<CPointArray>();
  } else if (line != QLatin1String("MF0")) {
    ctx.In.Seek(start);
  }
}

// The corners from the measurements. Lengths that put a corner beyond the reach of
// any room come from a damaged file: the editor takes none such.
BuildOutcome Construct(ReadContext& ctx) {
  static const LanguageTables kNoTexts;
  const BuildReport report = BuildContour(ctx.Doc, ctx.Settings.Program,
                                          ctx.Settings.Texts ? *ctx.Settings.Texts : kNoTexts, ProgressSink::Null());
  if (report.BeyondReach) throw EDamagedProject("the lengths put a corner beyond the reach of any room");
  ctx.Doc.BaseArea = ctx.Doc.IsBuilt && ctx.Doc.Points ? ctx.Doc.Points->Area() : 0;
  ctx.Result.Construction = report;
  return report.Outcome;
}

// Reads the corner block in the form the header chose, to its closing line when
// asked.
XYBlockRead ReadCornerBlock(ReadContext& ctx, LineForm form, bool toClosingLine) {
  CeilingDocument& doc = ctx.Doc;
  LineSource in = ctx.In.InForm(form);
  const XYBlockRead read = ReadXYBlock(*doc.Points, in, toClosingLine);
  doc.BaseArea = doc.Points->Area();
  return read;
}

bool AllCornersRead(const XYBlockRead& read, const CeilingDocument& doc) {
  return read.Next == doc.Points->GetCount() + 1;
}

}  // namespace

// ---------------------------------------------------------------- writing

QByteArray WriteProjectFile(const CeilingDocument& doc, const ArtProgress& progress) {
  ByteWriter bytes;
  LineSink out(bytes);
  out.Text(QStringLiteral("VerFile"));
  out.Text(FromCp1251(doc.DocVersionMajor));
  out.Text(FromCp1251(doc.DocVersionBuild));
  out.Text(QStringLiteral("Unicode"));
  WriteExecutorBlock(doc, out);
  WriteDealerBlock(doc, out);
  WriteOrderBlock(doc, out);
  WriteOrderCardBlock(doc, out);
  WriteEllipseBlock(doc, out);
  WriteCuttingBlock(doc, out);
  WriteArtBlock(doc, out, progress);

  out.Int(doc.Points ? doc.Points->GetCount() : 0);
  out.Int(doc.Lines ? doc.Lines->GetCount() : 0);
  if (doc.Lines) WriteLineRecords(*doc.Lines, out);

  out.Text(QStringLiteral("<DopForms>"));
  out.Int(doc.DopForms ? doc.DopForms->GetCount() : 0);
  static const CFigureArray kNoShapes;
  static const CLampArrayArray kNoLamps;
  WriteShapeRecords(doc.DopForms ? *doc.DopForms : kNoShapes, doc.LampGroups ? *doc.LampGroups : kNoLamps, out);
  out.Text(QStringLiteral("</DopForms>"));

  out.Text(QStringLiteral("<AutoMultiFact>"));
  out.Text(doc.MultiFacturaMode ? QStringLiteral("true") : QStringLiteral("false"));
  out.Int(doc.MultiFacturaBinding);
  WriteMultiTextureRecords(doc, out);
  out.Text(QStringLiteral("</AutoMultiFact>"));
  out.Text(QStringLiteral("<UserMultiFact>"));
  WriteUserSheetRecords(doc, out);
  out.Text(QStringLiteral("</UserMultiFact>"));
  out.Text(SeamModeLine(doc));

  if (doc.IsBuilt && doc.Points) {
    out.Text(QStringLiteral("draw=true"));
    WriteXYBlock(*doc.Points, out);
  } else {
    out.Text(QStringLiteral("draw=false"));
  }
  out.Bytes(QByteArray(1, '\n'));
  return bytes.Data();
}

bool SaveProjectFile(CeilingDocument& doc, const QString& path, SaveFailure* failure, const ArtProgress& progress) {
  if (!SaveFileAtomically(path, WriteProjectFile(doc, progress), nullptr, failure)) return false;
  doc.FileName = path;
  doc.HasFileName = true;
  doc.DocumentName = path;
  doc.Modified = false;
  return true;
}

// ---------------------------------------------------------------- reading

namespace {

// Reads with whole lines only: the bodies say where the file may end. padded: the
// last byte was added to make the length even.
template <class Body>
ProjectReadResult ReadGuarded(const QByteArray& bytes, bool padded, LineForm form, const ProjectCatalogue& catalogue,
                              const ProjectFileSettings& settings, Body body) {
  ProjectReadResult result;
  auto doc = NewDocument(settings);
  ByteReader reader(bytes);
  LineSource in(reader, form);
  in.SetWholeLinesOnly(true);
  in.SetPaddedLastByte(padded);
  ReadContext ctx{in, *doc, catalogue, settings, result};
  try {
    body(ctx);
  } catch (const EDamagedProject& e) {
    result.Failure = QString::fromStdString(e.what());
  } catch (const std::exception& e) {
    result.Failure = QString::fromStdString(e.what());
  }
  if (!result.Failure.isEmpty()) {
    result.Warnings.clear();
    result.CatalogueAdditions.clear();
    result.Construction.reset();
    return result;
  }
  doc->Modified = false;
  result.Document = std::move(doc);
  return result;
}

void ReadCurrentBody(ReadContext& ctx) {
  LineSource& in = ctx.In;
  CeilingDocument& doc = ctx.Doc;
  if (in.Text(kLineLimit) != QLatin1String("VerFile")) throw EDamagedProject("not a project file");
  ReadVersion(ctx);
  const bool unicodeFile = in.Probe(QStringLiteral("Unicode"), kLineLimit);
  ReadExecutorBlock(ctx);
  ReadDealerBlock(ctx);
  ReadOrderBlock(ctx);
  ReadOrderCardBlock(ctx);
  ReadEllipseBlock(ctx);
  ReadCuttingBlock(ctx);
  ReadArtBlock(ctx);
  ReadMeasuredLines(ctx);

  in.Text(kLineLimit);  // "<DopForms>"
  const QString shapeCount = in.Text(kLineLimit);
  if (!shapeCount.isEmpty()) {
    long long k = 0;
    if (!TextToInt(shapeCount, &k) || k > INT_MAX) throw EDamagedProject("the shape count is not an integer");
    ReadShapes(ctx, k < 0 ? 0 : static_cast<int>(k));
  }
  in.Text(kLineLimit);  // "</DopForms>"
  SetCornerCount(doc);

  in.Text(kLineLimit);  // "<AutoMultiFact>"
  const bool on = in.Text(kLineLimit) == QLatin1String("true");
  doc.MultiFacturaMode = on;
  doc.MultiFacturaBinding = in.Int(kLineLimit);
  ReadMultiTextureRecords(ctx);
  in.Text(kLineLimit);  // "</AutoMultiFact>"
  if (in.Probe(QStringLiteral("<UserMultiFact>"), kLineLimit)) {
    doc.UserPolotna = std::make_unique<CUserPolotnoArray>();
    ReadUserSheetRecords(ctx);
    in.Text(kLineLimit);  // "</UserMultiFact>"
  }
  ReadSeamMode(ctx, on, true);

  // The corners: from the file after "draw=true", else from the measurements. The
  // file goes on to its draw line: a design cut short before it would come back
  // with its corners made from the measurements, not where they were (a turned
  // design unturned under its turned sheets, lamps and cut-outs; corners moved by
  // hand back where the lengths put them).
  if (in.AtFileEnd()) throw EDamagedProject("the file ends before its draw line");
  if (!in.Probe(QStringLiteral("draw=true"), kLineLimit)) {
    Construct(ctx);
    return;
  }
  // After the draw line the block is there to its closing line: a block that the
  // end of the file cuts short is damage, not a design to build again.
  doc.IsBuilt = true;
  doc.Points = std::make_unique<CPointArray>(doc.PointCount, 0);
  const XYBlockRead read = ReadCornerBlock(ctx, unicodeFile ? LineForm::Utf16 : LineForm::Ansi, true);
  if (!read.Closed) throw EDamagedProject("the corner block ends before its closing line");
  if (!AllCornersRead(read, doc)) Construct(ctx);
}

void ReadOldBody(ReadContext& ctx) {
  LineSource& in = ctx.In;
  CeilingDocument& doc = ctx.Doc;
  if (in.Probe(QStringLiteral("VerFile"), kLineLimit)) {
    ReadVersion(ctx);
  } else {
    doc.DocVersionMajor = "old";
    doc.DocVersionBuild = "old";
  }
  ReadOldLeadingBlocks(ctx);
  ReadMeasuredLines(ctx);

  // The file may end before the shape count, and before each of the optional blocks
  // that follow the shapes.
  if (!in.AtFileEnd()) {
    const int k = in.Int(kLineLimit);
    ReadShapes(ctx, k < 0 ? 0 : k);
  }
  SetCornerCount(doc);

  const OldTextureBlock multi = ReadOldMultiTextureBlock(ctx);
  doc.MultiFacturaMode = multi.On;
  doc.MultiFacturaBinding = multi.Index;
  const OldTextureBlock legacy = ReadOldMaterialBlock(ctx);
  ReadSeamMode(ctx, multi.On, legacy.On);

  // The corners: constructed, then replaced by the block when it has them all. The
  // block is optional, but one the end of the file cuts short before its last
  // corner is damage; nothing after its last corner is read, so its closing line
  // may be missing or cut short. Lengths that fit no room place every corner
  // without building the contour: a block with every corner still gives the
  // corners the design was saved with (and the user is told of the lengths).
  const BuildOutcome constructed = Construct(ctx);
  if (!doc.Points || (!doc.IsBuilt && constructed != BuildOutcome::NotClosed)) return;
  const XYBlockRead read = ReadCornerBlock(ctx, LineForm::Ansi, false);
  if (read.Begun && read.CutShort) throw EDamagedProject("the corner block ends before its last corner");
  if (AllCornersRead(read, doc))
    doc.IsBuilt = true;
  else
    Construct(ctx);
}

}  // namespace

ProjectReadResult ReadProjectFile(const QByteArray& bytes, const ProjectCatalogue& catalogue,
                                  const ProjectFileSettings& settings) {
  return ReadGuarded(bytes, false, LineForm::Utf16, catalogue, settings, ReadCurrentBody);
}

ProjectReadResult ReadProjectFileOld(const QByteArray& bytes, const ProjectCatalogue& catalogue,
                                     const ProjectFileSettings& settings) {
  return ReadGuarded(bytes, false, LineForm::Ansi, catalogue, settings, ReadOldBody);
}

ProjectReadResult ReadProjectBytes(QByteArray bytes, const ProjectCatalogue& catalogue,
                                   const ProjectFileSettings& settings) {
  const bool padded = bytes.size() % 2 != 0;
  if (padded) bytes.append('\n');
  ByteReader probe(bytes);
  LineSource first(probe, LineForm::Utf16);
  if (first.Text(kLineLimit) == QLatin1String("VerFile")) return ReadProjectFile(bytes, catalogue, settings);
  return ReadGuarded(bytes, padded, LineForm::Ansi, catalogue, settings, ReadOldBody);
}

ProjectReadResult ReadProjectPath(const QString& path, const ProjectCatalogue& catalogue,
                                  const ProjectFileSettings& settings) {
  ByteReader file;
  if (!file.LoadFile(path)) {
    ProjectReadResult result;
    result.Failure = QStringLiteral("the file cannot be read");
    return result;
  }
  return ReadProjectBytes(file.Data(), catalogue, settings);
}

}  // namespace quodrel
