/*
 * Binds every option key of ProgramSettings to its member once and uses those bindings in two
 * orders. ReadFrom resets to the defaults and reads in the loader's order, then forces KoefType
 * and reads the site address. WriteTo writes in the dialog's order, placing the user's
 * curved-perimeter keys between a head list and a tail list. The write lists hold the read list's
 * 38 keys plus kEnterArticul, and neither list holds the site address. EffectsOf turns the loaded
 * options into flags for the main window.
 */
#include "settings/program_settings.h"

#include "platform/ini_file.h"
#include "settings/program_settings_field.h"
#include "platform/text_codec.h"
#include "settings/user_settings.h"

namespace quodrel {

namespace {

using PS = ProgramSettings;

using Field = SettingsField<PS>;

// Each constant gives the section, the key and the member; the member's type picks the constructor
// and so which typed IniFile read and write are used.
constexpr Field kTypeRaskroy{"TypeRaskroy", "Type", &PS::TypeRaskroy};
constexpr Field kKoefType{"KoefType", "Type", &PS::KoefType};
// Only the write order lists this key, so ReadFrom never reads it and the member stays at its
// default false after loading.
constexpr Field kEnterArticul{"EnterArticul", "Type", &PS::EnterArticul};
constexpr Field kDealerEditKXY{"DealerEditKXY", "Value", &PS::DealerEditKXY};
constexpr Field kViewProcess{"ViewProcessGreateListDiagonal", "Type", &PS::ViewProcessGreateListDiagonal};
constexpr Field kDialogSaveLines{"DialogSaveLines", "Type", &PS::DialogSaveLines};
constexpr Field kErrorMax{"Error", "Max", &PS::ErrorMax};
constexpr Field kErrorPrint{"Error", "Print", &PS::ErrorPrint};
constexpr Field kErrorType{"Error", "Type", &PS::ErrorType};
constexpr Field kErrorQDelPoint{"Error", "QDelPoint", &PS::ErrorQDelPoint};
constexpr Field kErrorVDelPoint{"Error", "VDelPoint", &PS::ErrorVDelPoint};
constexpr Field kErrorTriangle{"Error", "ErrorTriangle", &PS::ErrorTriangle};
constexpr Field kSaveLogoProiz{"SaveLogo", "Proiz", &PS::SaveLogoProiz};
constexpr Field kSaveLogoDialer{"SaveLogo", "Dialer", &PS::SaveLogoDialer};
constexpr Field kDialerChange{"SaveLogo", "DialerChange", &PS::DialerChange};
constexpr Field kOregResolution{"ART", "OregResolution", &PS::OregResolution};
constexpr Field kZahvat2cm{"ART", "Zahvat2cm", &PS::Zahvat2cm};
constexpr Field kDrawInfoART{"ART", "DrawInfoART", &PS::DrawInfoART};
constexpr Field kDrawShovART{"ART", "DrawShovART", &PS::DrawShovART};
constexpr Field kFormatBMP{"ART", "FormatBMP", &PS::FormatBMP};
constexpr Field kTransperent{"ART", "TransperentImageColorFact", &PS::TransperentImageColorFact};
constexpr Field kNotPayS{"CalcPlochadPerim", "NotPayS", &PS::NotPayS};
constexpr Field kProcPay{"CalcPlochadPerim", "ProcPay", &PS::ProcPay};
constexpr Field kVisibleRealPlochad{"CalcPlochadPerim", "VisibleRealPlochad", &PS::VisibleRealPlochad};
constexpr Field kRoundPerimetr{"CalcPlochadPerim", "RoundPerimetr", &PS::RoundPerimetr};
constexpr Field kLenBaget{"CalcPlochadPerim", "LenBaget", &PS::LenBaget};
constexpr Field kVisibleRealPerim{"CalcPlochadPerim", "VisibleRealPerim", &PS::VisibleRealPerim};
constexpr Field kTypeLineVector{"CalcPlochadPerim", "TypeLineVector", &PS::TypeLineVector};
constexpr Field kTypeCalcUsadca{"CalcPlochadPerim", "TypeCalcUsadca", &PS::TypeCalcUsadca};
constexpr Field kCountPrintClient{"CountPrint", "Client", &PS::CountPrintClient};
constexpr Field kCountPrintProizv{"CountPrint", "Proizv", &PS::CountPrintProizv};
constexpr Field kPrintDialog{"Print", "Dialog", &PS::UsePrintDialog};
constexpr Field kBaseGraph{"PrintClient", "BaseGraph", &PS::PrintClientBaseGraph};
constexpr Field kRotate{"PrintProizv", "Rotate", &PS::PrintProizvRotate};
constexpr Field kIgnorPolMinWidth{"PrintProizv", "IgnorPolMinWidth", &PS::IgnorPolMinWidth};
constexpr Field kMinWidthPol{"PrintProizv", "MinWidthPol", &PS::MinWidthPol};
constexpr Field kTypeSortXY{"PrintProizv", "TypeSortXY", &PS::TypeSortXY};
constexpr Field kTypeNamePolotna{"PrintProizv", "TypeNamePolotna", &PS::TypeNamePolotna};
constexpr Field kPositionXY{"PrintProizv", "PositionXY", &PS::PositionXY};

// The loader's order.
constexpr Field kReadOrder[] = {
    kTypeRaskroy,     kKoefType,         kDealerEditKXY,  kViewProcess,      kDialogSaveLines,    kErrorMax,
    kErrorPrint,      kErrorType,        kErrorQDelPoint, kErrorVDelPoint,   kErrorTriangle,      kSaveLogoProiz,
    kSaveLogoDialer,  kDialerChange,     kOregResolution, kZahvat2cm,        kDrawInfoART,        kDrawShovART,
    kFormatBMP,       kTransperent,      kNotPayS,        kProcPay,          kVisibleRealPlochad, kRoundPerimetr,
    kLenBaget,        kVisibleRealPerim, kTypeLineVector, kTypeCalcUsadca,   kCountPrintClient,   kCountPrintProizv,
    kPrintDialog,     kBaseGraph,        kRotate,         kIgnorPolMinWidth, kMinWidthPol,        kTypeSortXY,
    kTypeNamePolotna, kPositionXY};

// The settings dialog's order: these, the curved-perimeter rule, then the rest.
constexpr Field kWriteOrderHead[] = {kTypeRaskroy,     kKoefType,       kEnterArticul,  kDealerEditKXY,  kViewProcess,
                                     kDialogSaveLines, kErrorMax,       kErrorPrint,    kErrorType,      kErrorTriangle,
                                     kErrorQDelPoint,  kErrorVDelPoint, kSaveLogoProiz, kSaveLogoDialer, kDialerChange};
// The tail's order differs from the loader's: the print counts follow PositionXY, and the ART keys
// come last.
constexpr Field kWriteOrderTail[] = {
    kNotPayS,        kProcPay,        kVisibleRealPlochad, kRoundPerimetr, kLenBaget,         kVisibleRealPerim,
    kTypeLineVector, kTypeCalcUsadca, kPrintDialog,        kBaseGraph,     kRotate,           kIgnorPolMinWidth,
    kMinWidthPol,    kTypeSortXY,     kTypeNamePolotna,    kPositionXY,    kCountPrintClient, kCountPrintProizv,
    kOregResolution, kZahvat2cm,      kDrawInfoART,        kDrawShovART,   kFormatBMP,        kTransperent};

}  // namespace

void ProgramSettings::ReadFrom(const IniFile& ini) {
  *this = ProgramSettings();  // each key falls back to its own default
  ReadFields(kReadOrder, ini, *this);
  // Whatever the file holds is dropped; WriteTo still writes the member, so a saved file gets the
  // value the record carried.
  KoefType = 0;  // coefficients are always shown as fractions
  // This key is in no field table, so WriteTo never writes [Site] URL and leaves it as the target
  // INI already holds it.
  SiteUrl = ToCp1251(ini.ReadString(QStringLiteral("Site"), QStringLiteral("URL"), QString()));
}

void ProgramSettings::WriteTo(IniFile& ini, const UserSettings& user) const {
  WriteFields(kWriteOrderHead, ini, *this);
  // The user's arc-perimeter keys go between the head and the tail to keep the dialog's order.
  user.WriteArcPerim(ini);
  WriteFields(kWriteOrderTail, ini, *this);
}

ProgramSettingsEffects EffectsOf(const ProgramSettings& settings) {
  ProgramSettingsEffects e;
  e.KoefEditsEnabled = settings.DealerEditKXY;
  e.DealerLogoControlsVisible = settings.DialerChange;
  // Only the value 1 (vertical seams) sets the flag; any other value leaves it false.
  e.OffsetEditsLeftRight = settings.TypeLineVector == 1;
  // Any non-empty address shows the site button; the bytes are not checked further.
  e.SiteButtonVisible = !settings.SiteUrl.empty();
  return e;
}

}  // namespace quodrel
