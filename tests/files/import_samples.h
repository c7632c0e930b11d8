#pragma once
// Hand-built files of the other programs and of the mobile application, for the
// import tests and as the fuzzers' seeds.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace quodrel::test {

using Corners = std::vector<std::pair<double, double>>;

// A NewMat file: Windows-1251 lines ended by CR LF.
struct NewMatSample {
  QString Date = QStringLiteral("12.05.2020");
  QString Client = QStringLiteral("Петров");
  QString AddressA = QStringLiteral("Ленина 5");
  QString AddressB = QStringLiteral("кв. 7");
  QString AddressC = QStringLiteral("Тарту");
  QString Tel1 = QStringLiteral("555-12");
  QString Tel2;
  std::array<QString, 3> Film = {QStringLiteral("Сатин"), QStringLiteral("Белый"), QString()};
  Corners Points = {{0, 0}, {0, 300}, {410, 320}, {400, 0}};
  std::vector<std::array<QString, 3>> Records = {{"0", "1", "300"}, {"1", "2", "410.5"}};
  QString Count;  // empty: the number of corners
  QString Placement = QStringLiteral("2");
  std::array<QString, 2> Side = {QStringLiteral("0"), QStringLiteral("1")};
  QString Width = QStringLiteral("320");
  QByteArray Bytes() const;
};

// An SBPotolok file.
struct SbpSample {
  int Kind = 1;
  int K = 3;  // corners - 1
  QString Manufacturer = QStringLiteral("Завод");
  QString Number = QStringLiteral("125");
  QString CommentClient = QStringLiteral("Срочно");
  QString Dealer;
  QString Client = QStringLiteral("Иванов");
  QString Address = QStringLiteral("Тарту");
  std::array<int, 2> Side = {0, 1};
  // Row by row, (K + 1) x (K + 1); empty: the sides of the 400 x 300 rectangle in
  // millimetres above the diagonal, garbage below.
  std::vector<float> Table;
  QString Film = QStringLiteral("Сатин");
  int Width = 320;
  QByteArray Bytes() const;
};

// A SarosDesigner2 file (Windows-1251 lines ended by CR LF) of at least 43 lines.
struct Sd2Sample {
  QString Number = QStringLiteral("77");
  QString Count = QStringLiteral("4");
  QString Records = QStringLiteral("0_1=300;1_2=400;2_3=300;3_0=400;0_2=500;");
  QString Client = QStringLiteral("Сидоров");
  QString Film1 = QStringLiteral("Глянец");
  QString Width = QStringLiteral("320.5");
  QString Film2 = QStringLiteral("Белый");
  QString Coordinates = QStringLiteral("0;0;0;300;400;300;400;0;");
  int Lines = 43;
  QByteArray Bytes() const;
};

// A mobile application's export: UTF-8 lines.
struct MobileSample {
  std::array<QString, 5> Notes;  // lines 5 to 9
  QString Film = QStringLiteral("Сатин");
  // name, X, Y
  std::vector<std::array<QString, 3>> Points = {
      {"A", "0", "0"}, {"B", "0", "300"}, {"C", "400", "300"}, {"D", "400", "0"}};
  // length, first, second, flag
  std::vector<std::array<QString, 4>> Measured = {{"300", "A", "B", "false"},
                                                  {"400", "B", "C", "false"},
                                                  {"300", "C", "D", "false"},
                                                  {"400", "A", "D", "false"},
                                                  {"500", "A", "C", "true"}};
  // The eleven lines of each shape; none: no "<Figura>" block.
  std::optional<std::vector<QStringList>> Shapes;
  std::array<QString, 2> Side = {QStringLiteral("A"), QStringLiteral("B")};
  QString Built = QStringLiteral("true");
  QByteArray Bytes() const;
};

// One of each, for the fuzzers' seeds.
std::vector<QByteArray> ImportSamples();

}  // namespace quodrel::test
