#pragma once
// The manual drawing editor's model on a view of its own, as the editor tests use it.

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "quick_build_test_support.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "platform/chart_axes.h"
#include "platform/scripted_prompter.h"
#include "drawing/manual_editor_apply.h"
#include "drawing/manual_editor_image.h"
#include "drawing/manual_editor_model.h"
#include "drawing/view_fit.h"

namespace quodrel {

// The editor as it opens without a built contour: axes from -100 to 100 on a
// 400 x 400 view.
class ManualEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    texts_ = test::RussianMainTables();
    axes_.SetSize(400, 400);
    axes_.Bottom.SetMinMax(-100, 100);
    axes_.Left.SetMinMax(-100, 100);
  }

  QPoint Pixel(double x, double y) const { return axes_.ToPixel(x, y); }
  void AddAt(double x, double y) {
    const QPoint p = Pixel(x, y);
    model_.AddPointAt(p.x(), p.y(), axes_);
  }
  void Draw(std::initializer_list<std::pair<double, double>> corners) {
    for (const auto& [x, y] : corners) model_.DrawnPoints.AddAutoNamedXY(x, y, false);
    model_.FillPointNames();
    model_.SelectLongestSide();
  }
  ManualApplyOutcome Apply(const char* length) {
    model_.LengthText = QString::fromUtf8(length);
    ManualApplyOutcome outcome = ApplyManualDrawing(model_, texts_);
    for (const PromptMessage& message : outcome.Messages) prompter_.Ask(message);  // shown as the editor shows them
    return outcome;
  }
  std::vector<QString> MessageTexts() const {
    std::vector<QString> texts;
    for (const PromptMessage& m : prompter_.Messages()) texts.push_back(m.text);
    return texts;
  }

  LanguageTables texts_;
  ChartAxes axes_;
  ManualEditorModel model_;
  ScriptedPrompter prompter_;
};

}  // namespace quodrel
