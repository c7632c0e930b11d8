/*
 * Each texture action runs as one editor command through RunFilmChange. It builds a FacturaContext
 * from the edit scope's document and the sources, then runs the change. The user sheets' remainder
 * is then laid in the document's current film, and FollowStretchCoefficientX gets the X text from
 * before the change. Next, the order page and ribbon are mirrored from the document, and the
 * touched parts are recorded. The five commands differ only in the change they pass and in whether
 * the order is reported as changed besides the film.
 */
#include "model/factura_commands.h"

#include "cutting/user_sheet_layout.h"
#include "model/cutting_choice_commands.h"
#include "model/factura_catalogue_closed.h"
#include "model/factura_choice.h"
#include "model/factura_holders.h"
#include "model/factura_loaders.h"

namespace quodrel {

namespace {

// One command on the film: the change, then both places show the document's choice.
template <class Change>
CommandResult RunFilmChange(DocumentEditor& editor, const FacturaSources& sources, DocumentChanges changes,
                            Change&& change) {
  return editor.Run([&](EditScope& s) {
    FacturaContext f{s.Doc, sources.State, sources.Database, sources.Prompt, sources.Texts};
    // Read before the change, so FollowStretchCoefficientX receives the X coefficient text as it
    // stood beforehand.
    const QString x = s.Doc.KoefRasXText;
    change(f);
    // The remainder of the user's film sheets is laid in the design's film.
    if (s.Doc.UserPolotna)
      GiveRemainderTheFilm(s.Doc.CurrentMaterial.get(), s.Doc.CurrentColor.get(), *s.Doc.UserPolotna);
    FollowStretchCoefficientX(s, sources.Sheets, x);
    // Mirroring runs after every change, so the lists show the document's texture and colour even
    // when ChooseTexture refused the pick, whose false result is not used here.
    MirrorDocumentFactura(sources.State, s.Doc);
    s.Touch(changes);
  });
}

constexpr DocumentChanges kFilm = DocumentChange::Film;
// Only the two user picks report the order as changed.
constexpr DocumentChanges kOrderAndFilm = DocumentChange::Order | DocumentChange::Film;

}  // namespace

CommandResult LoadTexturesAtStartUp(DocumentEditor& editor, const FacturaSources& sources) {
  return RunFilmChange(editor, sources, kFilm, [](FacturaContext& f) { LoadFacturaListAtStartUp(f); });
}

CommandResult ReloadTextures(DocumentEditor& editor, const FacturaSources& sources) {
  return RunFilmChange(editor, sources, kFilm, [](FacturaContext& f) { LoadFacturaList(f); });
}

CommandResult CatalogueWindowClosed(DocumentEditor& editor, const FacturaSources& sources, bool imported) {
  return RunFilmChange(editor, sources, kFilm, [imported](FacturaContext& f) { FacturaCatalogueClosed(f, imported); });
}

CommandResult PickTexture(DocumentEditor& editor, const FacturaSources& sources, int k) {
  return RunFilmChange(editor, sources, kOrderAndFilm, [k](FacturaContext& f) { ChooseTexture(f, k); });
}

CommandResult PickTextureColor(DocumentEditor& editor, const FacturaSources& sources, int j) {
  return RunFilmChange(editor, sources, kOrderAndFilm, [j](FacturaContext& f) { ChooseTextureColor(f, j); });
}

}  // namespace quodrel
