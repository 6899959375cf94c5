#include "app/action_guard.h"
#include "app/main_window.h"
#include "panel/number_text.h"
#include "section/section_properties.h"

namespace {

void ShowValue(QLineEdit* box, const std::optional<double>& value) {
    if (value)
        box->setText(QString::fromStdString(FormatNumber(*value)));
}

} // namespace

void TForm1::UpdateSection() {
    if (UpdateSectionObserver)
        UpdateSectionObserver(State);
    const SectionOutcome outcome = ComputeSection(State, ui.DoubleButton->isChecked());

    ShowValue(ui.HorDBox, outcome.Boxes.HorDBox);
    ShowValue(ui.HorBBox, outcome.Boxes.HorBBox);
    ShowValue(ui.VerHBox, outcome.Boxes.VerHBox);
    ShowValue(ui.VerDBox, outcome.Boxes.VerDBox);
    // The labels always show one computation: on a fault none of them changes.
    ThrowOnFault(outcome.Fault);

    const std::array<std::pair<QLabel*, QLabel*>, ResultCount> labels { {
        { ui.ProfilH, nullptr },
        { ui.ProfilB, nullptr },
        { ui.ProfilA, ui.PowA },
        { ui.ProfilIx, ui.PowIx },
        { ui.ProfilIy, ui.PowIy },
        { ui.ProfilWx, ui.PowWx },
        { ui.ProfilWy, ui.PowWy },
    } };
    for (std::size_t i = 0; i < ResultCount; ++i) {
        auto [result, exponent] = labels[i];
        result->setText(QString::fromStdString(outcome.Captions[i]));
        result->adjustSize();
        if (exponent)
            exponent->move(result->x() + result->width(), exponent->y());
    }

    DrawSection();
}
