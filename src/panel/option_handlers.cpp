#include "app/main_window.h"
#include "catalogue/profile_selection.h"
#include "panel/number_text.h"

#include <initializer_list>

namespace {

void SetEnabled(std::initializer_list<QWidget*> controls, bool enabled) {
    for (QWidget* control : controls)
        control->setEnabled(enabled);
}

// A plate box shows "0.00" for a value of 0 and the number's text otherwise.
void FillPlateBox(QLineEdit* box, double value) {
    box->setText(value == 0 ? QStringLiteral("0.00") : QString::fromStdString(FormatNumber(value)));
}

} // namespace

void TForm1::SingleButtonClick() {
    SetEnabled({ ui.DistValue, ui.DistValueMe, ui.DistEditBox }, false);
    ui.DistEditBox->setText(QStringLiteral("0.00"));
    UpdateSection();
}

void TForm1::DoubleButtonClick() {
    SetEnabled({ ui.DistValue, ui.DistValueMe, ui.DistEditBox }, true);
    const ProfilData& p = State.Profil;
    State.AxisDist = DoubleAxisDist(p.B, p.A, p.Ix, p.Iy);
    ui.DistEditBox->setText(QString::fromStdString(FormatNumber(State.AxisDist)));
    UpdateSection();
}

void TForm1::HorPlatesClick() {
    const std::initializer_list<QWidget*> group { ui.HorB, ui.HorBBox, ui.HorBMe, ui.HorT,
        ui.HorTBox, ui.HorTMe, ui.HorD, ui.HorDBox, ui.HorDMe, ui.HorPlatesTop, ui.HorPlatesBot };
    if (ui.HorPlates->isChecked()) {
        SetEnabled(group, true);
        SetChecked(ui.HorPlatesTop, true);
        SetChecked(ui.HorPlatesBot, true);
        FillPlateBox(ui.HorBBox, State.HorPlateB);
        FillPlateBox(ui.HorTBox, State.HorPlateT);
        FillPlateBox(ui.HorDBox, State.HorPlateD);
        State.HorPlateFlags = State.HorPlateB > 0 && State.HorPlateT > 0
            ? HorTop | HorBottom | HorReady
            : HorTop | HorBottom;
        State.LastPlateEdited = 1;
    } else {
        SetEnabled(group, false);
        SetChecked(ui.HorPlatesTop, false);
        SetChecked(ui.HorPlatesBot, false);
        State.HorPlateFlags = 0;
    }
    UpdateSection();
}

void TForm1::HorPlatesTopClick() {
    HorPlateBoxClick(ui.HorPlatesTop, HorTop);
}

void TForm1::HorPlatesBotClick() {
    HorPlateBoxClick(ui.HorPlatesBot, HorBottom);
}

void TForm1::HorPlateBoxClick(const QCheckBox* box, int bit) {
    if (!ui.HorPlatesTop->isChecked() && !ui.HorPlatesBot->isChecked())
        SetChecked(ui.HorPlates, false);
    else if (box->isChecked())
        State.HorPlateFlags |= bit;
    else
        // The box was checked an instant before, so the bit is set and this clears it.
        State.HorPlateFlags ^= bit;
    UpdateSection();
}

void TForm1::VerPlatesClick() {
    const std::initializer_list<QWidget*> group { ui.VerH, ui.VerHBox, ui.VerHMe, ui.VerT,
        ui.VerTBox, ui.VerTMe, ui.VerD, ui.VerDBox, ui.VerDMe };
    if (ui.VerPlates->isChecked()) {
        SetEnabled(group, true);
        FillPlateBox(ui.VerHBox, State.VerPlateH);
        FillPlateBox(ui.VerTBox, State.VerPlateT);
        FillPlateBox(ui.VerDBox, State.VerPlateD);
        State.VerPlateOn = State.VerPlateH > 0 && State.VerPlateT > 0 ? 1 : 0;
        State.LastPlateEdited = 2;
    } else {
        SetEnabled(group, false);
        State.VerPlateOn = 0;
    }
    UpdateSection();
}
