#include "shell/spoken_parts.hpp"

#include <QAccessible>
#include <QStringList>

#include "engine/calculator.hpp"
#include "engine/program_values.hpp"
#include "platform/translatable.hpp"
#include "shell/accessibility.hpp"
#include "shell/window_text.hpp"
#include "shell/window_zoom.hpp"
#include "surface/window_drawing.hpp"

namespace zelto {

namespace {

// What the painted parts are called for a screen reader.
constexpr const char* OperandName = ZELTO_TEXT("zelto", "operand");
constexpr const char* OperatorName = ZELTO_TEXT("zelto", "pending operator");
constexpr const char* ActiveName = ZELTO_TEXT("zelto", "active field");
constexpr const char* ResultName = ZELTO_TEXT("zelto", "result");
constexpr const char* ErrorWords = ZELTO_TEXT("zelto", "Error: no result");
// The result and its announcements lie below the fields, in client pixels.
constexpr QRect AnnouncementPlace(116, 70, 100, 10);

}  // namespace

SpokenParts::SpokenParts(QWidget& window)
    : operand_(new SpokenText(WindowText(QString(OperandName)), &window)),
      operator_(new SpokenText(WindowText(QString(OperatorName)), &window)),
      active_(new SpokenText(WindowText(QString(ActiveName)), &window)),
      result_(new SpokenText(WindowText(QString(ResultName)), &window)),
      window_(window) {}

void SpokenParts::Update(const Calculator& calc, const ProgramValues& values) {
    operand_->SetText(WindowText(SpokenOperand(calc)));
    const QString label = QString::fromStdString(calc.OpLabel).trimmed();
    operator_->SetText(label.isEmpty() ? WindowText(QString(SpokenNothing)) : label);
    active_->SetText(WindowText(QString(ComponentWords)).arg(values.ActiveField + 1));
    const bool error = calc.EntryState == EntryError;
    if (error && !inError_) {
        result_->SetText(WindowText(QString(SpokenNothing)));
        Announce(WindowText(QString(ErrorWords)));
    }
    inError_ = error;
}

void SpokenParts::AnnounceResult(const QString& words) {
    result_->SetText(words);
    // A result equal to the last one is a computation of its own and is spoken again.
    Announce(words);
}

void SpokenParts::Announce(const QString& words) {
    ++announcements_;
    // The one before goes (deleted, never hidden): only one is kept.
    delete announcement_;
    announcement_ = new Announcement(words, &window_);
    announcement_->setGeometry(WindowZoom::Scaled(AnnouncementPlace, percent_));
    announcement_->Show();
}

void SpokenParts::Place(int percent) {
    percent_ = percent;
    const std::pair<QWidget*, QRect> spoken[] = {
        {operand_, QRect(10, 2, 80, 68)},   {operator_, QRect(89, 30, 16, 20)},
        {active_, QRect(105, 2, 10, 68)},   {result_, AnnouncementPlace},
        {announcement_, AnnouncementPlace},
    };
    for (const auto& [widget, place] : spoken)
        if (widget) widget->setGeometry(WindowZoom::Scaled(place, percent));
}

}  // namespace zelto
